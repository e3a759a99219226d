package tovrin;

import static android.view.KeyEvent.KEYCODE_1;
import static android.view.KeyEvent.KEYCODE_2;
import static android.view.KeyEvent.KEYCODE_BACK;
import static android.view.KeyEvent.KEYCODE_F8;
import static android.view.KeyEvent.KEYCODE_HOME;
import static android.view.KeyEvent.KEYCODE_MENU;
import static android.view.KeyEvent.KEYCODE_STAR;
import static android.view.KeyEvent.KEYCODE_VOLUME_DOWN;
import static android.view.KeyEvent.KEYCODE_VOLUME_UP;
import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import android.view.View;
import android.view.ViewGroup;
import android.widget.TextView;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.CompletableFuture;
import org.junit.Test;
import org.robolectric.annotation.Config;
import terminal.Terminal;

public class KeyTest extends DriverTest {
    private static final String UROVO = "515=PTT 520=SCAN 521=SCAN 522=SCAN 523=SCAN";
    private static final String DT30 = "512=KEYBOARD_SWITCH 513=FUNCTION 520=SCAN_LEFT 521=SCAN_RIGHT 522=SCAN_MED "
            + "NUMPAD_1=P1 NUMPAD_2=P2";
    private static final String CT48 = "512=KEYBOARD_SWITCH 513=FUNCTION 520=SCAN_RIGHT 521=SCAN_LEFT 522=SCAN_MED "
            + "534=P1 535=P2";
    private static final String[][] MODELS = {
        {"Urovo", "DT50-B", "515=PTT 520=SCAN_RIGHT 521=SCAN_LEFT 523=SCAN_ARM"},
        {"Urovo", "DT66", "515=PTT 520=SCAN_RIGHT 521=SCAN_LEFT"},
        {"Urovo", "XDT40", "512=KEYBOARD_SWITCH 513=FUNCTION 515=PTT 520=SCAN_RIGHT 521=SCAN_LEFT 522=SCAN_MED"},
        {"Urovo", "RT40",
            "513=KEYBOARD_SWITCH 514=FUNCTION 515=PTT 520=SCAN_LEFT 521=SCAN_RIGHT 522=SCAN_MED 523=SCAN_ARM"},
        {"Urovo", "DT30", DT30},
        {"Urovo", "U2-DT30", DT30},
        {"Urovo", "i9000S", "513=FUNCTION 514=PTT 520=SCAN_RIGHT 521=SCAN_LEFT F8=SCAN"},
        {"Urovo", "CT58", "520=SCAN_RIGHT 521=SCAN_LEFT"},
        {"Urovo", "CT48", CT48},
        {"Urovo", "U2", CT48},
        {"Urovo", "dt50", UROVO},
        {"Meferi", "ME61", "390=SCAN_LEFT 391=SCAN_RIGHT 393=PTT"},
        {"Meferi", "ME65", "390=SCAN_LEFT 391=SCAN_RIGHT"},
        {"Meferi", "ME74", "306=KEYBOARD_SWITCH 307=FUNCTION 308=PTT 350=P1 351=P2 389=SCAN_MED 390=SCAN_LEFT "
            + "391=SCAN_RIGHT 392=SCAN_ARM YELLOW=KEYBOARD_SWITCH BLUE=FUNCTION FUNCTION_KEY=PTT"},
        {"Meferi", "ME40K", "289=SCAN_MED 290=SCAN_LEFT 291=SCAN_RIGHT 293=PTT 306=KEYBOARD_SWITCH"},
        {"Meferi", "ME30K", "380=KEYBOARD_SWITCH 389=SCAN_MED 390=SCAN_LEFT 391=SCAN_RIGHT 397=P1 398=P2"},
        {"Meferi", "ME10", ""},
        {"Meferi", "MC45", ""},
        {"Meferi", "me61", ""},
        {"Meferi", "ME61 ", ""},
    };

    // Later versions of Android have names for some of the makers' codes.
    @Test
    @Config(sdk = 21)
    public void eachModelScansAndRenamesItsOwnKeysAndNoOthers() throws Exception {
        Map<String, Integer> codes = new HashMap<>(Map.of("F8", KEYCODE_F8));
        // Only a custom text can be one of these here.
        StringBuilder custom = new StringBuilder();
        for (String name : List.of("NUMPAD_1", "NUMPAD_2", "YELLOW", "BLUE", "FUNCTION_KEY")) {
            codes.put(name, 600 + codes.size());
            custom.append(key(codes.get(name), name));
        }
        for (String[] row : MODELS) {
            for (String text : table(row[2]).keySet()) codes.computeIfAbsent(text, Integer::valueOf);
        }

        for (String[] row : MODELS) {
            startOn(row[0], row[1]);
            connectWithKeys(custom.toString());
            scan("1");
            expectEvents("Barcode: 1");
            codes.forEach((text, code) -> {
                terminal.press(code);
                assertEquals(row[1] + " " + text, List.of("KeyPress: " + table(row[2]).getOrDefault(text, text)),
                        terminal.takeEvents());
            });
        }
    }

    @Test
    public void aKeyGivesItsSymbolItsNameOrItsCode() throws Exception {
        startOn("Urovo", "DT30");
        connectWithKeys("");
        terminal.press(17, 155, 77, 81, 157, 69, 156, 56, 158, 18, 62, 55, 159, 154, 76, 74);
        expectKeys("**@++--..# ,,//:".split(""));
        terminal.press(29, 12, 145, 19, 23, 66, 160, 61, 138, 999);
        expectKeys("A", "5", "1", "UP", "CENTER", "ENTER", "ENTER", "TAB", "F8", "999");
        assertEquals(List.of(), terminal.keysLeftToAndroid);
    }

    @Test
    public void eachPressGivesOneTextWhetherHeldOverlappingOrBegunElsewhere() throws Exception {
        start();
        connectWithKeys("");
        for (int repeat = 0; repeat < 3; repeat++) terminal.keyDown(KEYCODE_1, repeat);
        terminal.keyDown(KEYCODE_2, 0);
        terminal.keyUp(KEYCODE_1);
        terminal.keyUp(KEYCODE_2);
        expectKeys("1", "2");

        focus(Terminal.INPUT_FIELD);
        terminal.keyDown(KEYCODE_2, 0);
        expectKeys();
        focus(Terminal.HOST_VIEW);
        terminal.keyUp(KEYCODE_2);
        expectKeys("2");
    }

    @Test
    public void systemKeysAndVolumeKeysWithoutACustomTextStillReachAndroid() throws Exception {
        start();
        connectWithKeys(key(KEYCODE_VOLUME_UP, "louder") + key(KEYCODE_BACK, "never"));
        terminal.press(KEYCODE_BACK, KEYCODE_HOME, KEYCODE_MENU, KEYCODE_VOLUME_UP);
        for (int repeat = 0; repeat < 2; repeat++) terminal.keyDown(KEYCODE_VOLUME_DOWN, repeat);
        expectKeys("louder", "VOLUME_DOWN");
        assertEquals(List.of(KEYCODE_BACK, KEYCODE_HOME, KEYCODE_MENU, KEYCODE_VOLUME_DOWN),
                terminal.keysLeftToAndroid);
    }

    @Test
    public void customTextsLastUntilClearedOrUntilTheNextCatcher() throws Exception {
        String keys = key(KEYCODE_STAR, "replaced") + key(KEYCODE_STAR, "звезда😀") + key(KEYCODE_1, "");
        start();
        for (String ending : List.of("ClearCustomKeyboard", "EnableKeyboard")) {
            connectWithKeys(keys);
            terminal.press(KEYCODE_STAR, KEYCODE_1);
            act(ending);
            terminal.press(KEYCODE_STAR, KEYCODE_1);
            expectKeys("звезда😀", "", "*", "1");
        }

        start();
        connect("CustomKeyboard", "<KeyList>" + keys + "</KeyList>");
        act("EnableKeyboard");
        terminal.press(KEYCODE_STAR);
        expectKeys("*");
    }

    @Test
    public void theCatcherTakesTheFocusFromTheHostsViewButNotFromAnInputField() throws Exception {
        start();
        connectWithKeys("");
        View field = focus(Terminal.INPUT_FIELD);
        terminal.press(KEYCODE_1);
        expectKeys();
        assertTrue(field.hasFocus());

        terminal.onMainThread(field::clearFocus);
        terminal.press(KEYCODE_1);
        focus(Terminal.INPUT_FIELD);
        focus(Terminal.HOST_VIEW);
        terminal.press(KEYCODE_2);
        expectKeys("1", "2");

        act("EnableKeyboard");
        disconnect();
        View own = focus(Terminal.HOST_VIEW);
        terminal.press(KEYCODE_1);
        expectKeys();
        assertTrue(own.hasFocus());
    }

    @Test
    public void switchingFasterThanTheMainThreadFollowsLeavesOneCatcherOrNone() throws Exception {
        start();
        for (String switches : List.of("Enable Disable Enable", "Enable Enable", "Enable Enable Disable")) {
            CompletableFuture<Void> busy = new CompletableFuture<>();
            terminal.activity.runOnUiThread(busy::join);
            try {
                for (String change : switches.split(" ")) act(change + "Keyboard");
            } finally {
                busy.complete(null);
            }

            terminal.press(KEYCODE_1);
            int catchers = switches.endsWith("Enable") ? 1 : 0;
            assertEquals(switches, catchers, terminal.takeEvents().size());
            assertEquals(switches, 1 + catchers, content().getChildCount());
        }
    }

    @Test
    public void theCatcherIsOnePixelCallsUpNoKeyboardAndDoesNotOutlastATest() throws Exception {
        start();
        connectWithKeys("");
        terminal.settle();
        TextView catcher = (TextView) content().findFocus();
        assertEquals(List.of(1, 1), List.of(catcher.getWidth(), catcher.getHeight()));
        assertFalse(catcher.onCheckIsTextEditor());

        assertTrue(succeeds("EquipmentTest", "BarcodeScanner", parameters("Keyboard", "true")));
        terminal.press(KEYCODE_1);
        expectKeys();
        assertEquals(1, content().getChildCount());
    }

    @Test
    public void aCatcherThatCannotStartFailsTheConnectionButNotTheScanningOrTheNextTry() throws Exception {
        start();
        ViewGroup content = content();
        terminal.onMainThread(() -> content.setId(View.NO_ID));
        assertFalse(tryToConnect("Keyboard", "true"));
        assertEquals("1 Ошибки инициализации устройства: \n"
                + "Не удалось включить отслеживание нажатия аппаратных клавиш\n", lastError());
        scan("1");
        expectEvents("Barcode: 1");

        terminal.onMainThread(() -> content.setId(android.R.id.content));
        connectWithKeys("");
        terminal.press(KEYCODE_1);
        expectKeys("1");
    }

    private ViewGroup content() {
        return terminal.activity.findViewById(android.R.id.content);
    }

    private void connectWithKeys(String items) {
        connect("Keyboard", "true", "CustomKeyboard", "<KeyList>" + items + "</KeyList>");
    }

    private static String key(int code, String text) {
        return "<KeyItem Value='" + code + "' Caption='" + text + "'/>";
    }

    private View focus(String tag) {
        View view = terminal.activity.getWindow().getDecorView().findViewWithTag(tag);
        terminal.onMainThread(view::requestFocus);
        return view;
    }

    private void expectKeys(String... texts) {
        expectEvents(Arrays.stream(texts).map(text -> "KeyPress: " + text).toArray(String[]::new));
    }

    private static Map<String, String> table(String pairs) {
        Map<String, String> names = new HashMap<>();
        for (String pair : pairs.split(" ")) {
            if (!pair.isEmpty()) names.put(pair.split("=")[0], pair.split("=")[1]);
        }
        return names;
    }
}
