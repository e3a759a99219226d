package terminal;

import android.content.Intent;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import org.robolectric.RuntimeEnvironment;

/** The terminal's scanner. It leaves the factory switched off and set to type its scans. */
public final class Scanner {
    public enum Kind {
        UROVO(0, "android.intent.ACTION_DECODE_DATA", "barcode_string"),
        MEFERI(2, "android.intent.action.MEF_ACTION", "data"),
        /** Has no interface and always broadcasts. */
        ME10(TYPING, "android.intent.action.MEF_SR_ACTION", "data");

        public final int broadcastMode;
        public final String action;
        public final String extra;

        Kind(int broadcastMode, String action, String extra) {
            this.broadcastMode = broadcastMode;
            this.action = action;
            this.extra = extra;
        }
    }

    public static final int TYPING = 1;

    public final Kind kind;
    public volatile boolean on;
    public volatile int mode = TYPING;
    /** What the user chose in the terminal's settings; null for the maker's own. */
    public volatile String configuredAction;
    public volatile String configuredExtra;
    /** The maker's class or service is not on the terminal. */
    public volatile boolean interfaceMissing;
    /** The operation that throws: "isOn", "switchTo", "mode" or "setMode". */
    public volatile String failing = "";
    /** Each change that an application asked for. */
    public final List<String> writes = new CopyOnWriteArrayList<>();

    Scanner(Kind kind) {
        this.kind = kind;
        on = kind == Kind.ME10;
    }

    /** Answers whether a broadcast went out. */
    public boolean scan(String text) {
        if (!on || mode != kind.broadcastMode) return false;
        RuntimeEnvironment.getApplication().sendBroadcast(
                new Intent(configuredAction != null ? configuredAction : kind.action)
                        .putExtra(configuredExtra != null ? configuredExtra : kind.extra, text));
        return true;
    }

    // What the makers' interfaces come down to.

    public boolean isOn() {
        enter("isOn");
        return on;
    }

    public void switchTo(boolean state) {
        enter("switchTo");
        writes.add(state ? "on" : "off");
        on = state;
    }

    public int mode() {
        enter("mode");
        return mode;
    }

    public void setMode(int newMode) {
        enter("setMode");
        writes.add("mode " + newMode);
        mode = newMode;
    }

    boolean answersAs(Kind maker) {
        return kind == maker && !interfaceMissing;
    }

    private void enter(String operation) {
        if (operation.equals(failing)) throw new IllegalStateException("The scanner fails at " + operation);
    }
}
