# Writes the manual page salon.6 from `salon --help`, run as a script at build time:
#   cmake -DSALON=<binary> -DOUT=<file> -DVERSION=<x.y> -P SalonManual.cmake
# The help text goes in unchanged (no fill), so its tables read as they do in a terminal.
foreach(var SALON OUT VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "SalonManual.cmake needs -D${var}=...")
  endif()
endforeach()

execute_process(
  COMMAND ${SALON} --help
  OUTPUT_VARIABLE help
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "'${SALON} --help' failed (${status})")
endif()
# The usage lines name the binary as it was started; a player types `salon`.
string(REPLACE "${SALON}" "salon" help "${help}")
# roff: a backslash is \e, a minus sign \-, and a line starting with . or ' is no request.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")

string(TIMESTAMP month "%B %Y" UTC)
file(
  WRITE ${OUT}
  ".TH SALON 6 \"${month}\" \"salon ${VERSION}\" \"Games\"
.SH NAME
salon \\- a beauty\\-salon game for children
.SH SYNOPSIS
.B salon
[\\fIoptions\\fR]
.br
.B salon \\-\\-headless
[\\fIoptions\\fR]
.SH DESCRIPTION
Pick one of four girls and pamper her: a face pack, makeup, a hair spa, a back spa, a
new haircut and a dress\\-up, with a finger or the mouse. Without \\fB\\-\\-headless\\fR the
game opens a window; with it the game runs without one, on a virtual clock, for scripts
and tests.
.SH OPTIONS
.nf
${help}.fi
.SH FILES
.TP
.I /usr/share/salon
the placeholder pictures and sounds (\\fI../share/salon\\fR beside the binary in any
install); \\fB\\-\\-assets\\fR \\fIDIR\\fR is searched first
.TP
.I ~/.local/share/salon
the stored settings (\\fI$XDG_DATA_HOME/salon\\fR when that is set), unless
\\fB\\-\\-data\\-dir\\fR names another folder
")
