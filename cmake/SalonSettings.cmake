# Build-time settings of the game. Each can be overridden on the cmake command line
# (-DSALON_ANALYTICS_ENDPOINT=...) and, at run time, by the environment variable of the same name.
set(SALON_ANALYTICS_ENDPOINT "" CACHE STRING "Analytics collection endpoint; empty means requests are built but never sent")
set(SALON_ANALYTICS_PROPERTY_ID "" CACHE STRING "Analytics property id")
set(SALON_ANALYTICS_APP_ID "" CACHE STRING "Analytics application id")
