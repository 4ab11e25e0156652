package org.salon.host;

// Stand-in for the host activity: the promotion requests the game makes, recorded.
public class SalonActivity extends BaseActivity {
    private static final SalonActivity instance = new SalonActivity();

    public static Object getInstance() {
        record("getInstance");
        return instance;
    }

    public static void mainScreenTrue() { record("mainScreenTrue"); }

    public static void mainScreenFalse() { record("mainScreenFalse"); }

    public static void showMore() { record("showMore"); }

    public static void hideMore() { record("hideMore"); }
}
