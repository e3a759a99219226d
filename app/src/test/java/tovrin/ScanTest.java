package tovrin;

import static java.nio.charset.StandardCharsets.UTF_8;
import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;
import static org.robolectric.Shadows.shadowOf;
import static org.robolectric.util.ReflectionHelpers.callInstanceMethod;

import android.app.Activity;
import android.content.Context;
import android.content.Intent;
import android.os.Build;
import android.view.KeyEvent;
import java.util.ArrayList;
import java.util.Base64;
import java.util.List;
import org.junit.Test;
import org.robolectric.RuntimeEnvironment;
import terminal.Scanner;

public class ScanTest extends DriverTest {
    private static final String NO_DEVICE = "DriverError: Устройство ввода не инициализировано";
    private static final String NO_SCANNER = "1 Ошибки инициализации устройства: \nНе удалось включить сканер\n";

    @Test
    public void scansArriveWholeBetweenConnectingAndDisconnecting() throws Exception {
        String[] texts = {"4601234567893", "4601234567893", " 0104601234\u001D91EE06\r\n", "Я😀z", "", "€".repeat(4000)};
        for (String maker : MAKERS) {
            startOn(maker, "any");
            assertFalse(terminal.scanner.scan("early"));
            connect();
            for (String text : texts) {
                scan(text);
                expectEvents("Barcode: " + text);
            }
            disconnect();
            assertFalse(terminal.scanner.scan("late"));
            assertEquals(List.of(), receiverFlags());
        }
    }

    @Test
    public void base64FollowsTheBarcodeAndCarriesEverything() throws Exception {
        String text = "Я😀\0" + "?>".repeat(60);
        start();
        connect("BarcodeBase64", "true");
        scan(text);
        expectEvents("Barcode: Я😀", "BarcodeBase64: " + Base64.getEncoder().encodeToString(text.getBytes(UTF_8)));
        act("DisableBarcodeBase64");
        scan("1");
        expectEvents("Barcode: 1");
    }

    @Test
    public void howeverOftenTheScannerIsEnabledAScanArrivesOnceAndTheFirstStateComesBack() throws Exception {
        for (String maker : MAKERS) {
            startOn(maker, "any");
            for (boolean wasOn : new boolean[] {false, true}) {
                int mode = wasOn ? 5 : Scanner.TYPING;
                terminal.scanner.on = wasOn;
                terminal.scanner.mode = mode;
                assertTrue(succeeds("EquipmentAutoSetup", null, parameters("Scanner", "")));
                connect();
                act("EnableScanner");
                scan("1");
                expectEvents("Barcode: 1");
                assertEquals(List.of(Build.VERSION.SDK_INT >= 33 ? Context.RECEIVER_EXPORTED : 0), receiverFlags());

                disconnect();
                assertEquals(maker, wasOn, terminal.scanner.on);
                assertEquals(maker, mode, terminal.scanner.mode);
            }
        }
    }

    @Test
    public void aTestASecondInitAndTheComponentsEndEachGiveTheScannerBack() throws Exception {
        start();
        List<Runnable> endings = List.of(() -> assertTrue(succeeds("EquipmentTest", "BarcodeScanner", parameters())),
                terminal.host::init, terminal.host::destroy);
        for (Runnable ending : endings) {
            connect();
            scan("1");
            expectEvents("Barcode: 1");
            ending.run();
            assertFalse(terminal.scanner.on);
            assertEquals(Scanner.TYPING, terminal.scanner.mode);
            assertEquals(List.of(), receiverFlags());
        }
    }

    @Test
    public void aPassingComponentLeavesTheConnectedOneItsScansAndKeys() throws Exception {
        for (String maker : MAKERS) {
            startOn(maker, "any");
            connect("Keyboard", "true");
            terminal.host.openAndCloseSettings();
            scan("1");
            terminal.press(KeyEvent.KEYCODE_2);
            expectEvents("Barcode: 1", "KeyPress: 2");
        }
    }

    @Test
    public void aScannerThatFailsIsReportedAndOnlyWhatWasReadIsPutBack() throws Exception {
        String[][] rows = {{"missing", "[]"}, {"isOn", "[]"}, {"mode", "[on, off]"}, {"setMode", "[on, off, mode 1]"}};
        for (String maker : MAKERS) {
            for (String[] row : rows) {
                startOn(maker, "any");
                terminal.scanner.interfaceMissing = row[0].equals("missing");
                terminal.scanner.failing = row[0];
                assertFalse(tryToConnect());
                assertEquals(NO_SCANNER, lastError());
                terminal.scanner.failing = "";
                disconnect();
                assertEquals(maker + " " + row[0], row[1], terminal.scanner.writes.toString());
            }

            connect();
            terminal.scanner.failing = "switchTo";
            disconnect();
            scan("the scanner stayed on");
            expectEvents();
        }
    }

    @Test
    public void theFirstStateComesBackAlsoAfterASecondEnableThatFoundNoService() throws Exception {
        for (String maker : MAKERS) {
            startOn(maker, "any");
            connect();
            terminal.scanner.interfaceMissing = true;
            assertFalse(tryToConnect());
            assertEquals(NO_SCANNER, lastError());
            disconnect();
            assertFalse(maker, terminal.scanner.on);
            assertEquals(maker, Scanner.TYPING, terminal.scanner.mode);
        }
    }

    @Test
    public void aMeferiTerminalIsHeardUnderTheNamesThatItIsSetTo() throws Exception {
        startOn("Meferi", "ME61");
        terminal.scanner.configuredAction = "own.ACTION";
        terminal.scanner.configuredExtra = "own";
        connect();
        scan("1");
        broadcast(new Intent(Scanner.Kind.MEFERI.action).putExtra("data", "2"));
        expectEvents("Barcode: 1", "Barcode: 2");
    }

    @Test
    public void aCustomListReplacesTheActionsUntilTheNextEnableAddsTheMakers() throws Exception {
        String maker = Scanner.Kind.UROVO.action;
        String fallback = "android.intent.action.SCAN_ACTION";
        String[][] rows = {{"a; b;;a;", "a", "b"}, {"a b", "ab"}, {";;", fallback}, {"   "}, {"A;📦", "📦"}};
        start();
        for (String[] row : rows) {
            connect("CustomIntentAction", row[0]);
            assertEquals(List.of(row).subList(1, row.length), heardOf("a", "b", "ab", "📦", fallback, maker));
        }
        connect();
        assertEquals(List.of("📦", maker), heardOf("a", "📦", maker));
    }

    @Test
    public void theFirstListedExtraThatHoldsTextIsTheScan() throws Exception {
        String action = Scanner.Kind.UROVO.action;
        start();
        connect("CustomExtrasFlag", "first; second");
        broadcast(new Intent(action).putExtra("second", "lost").putExtra("first", "1"));
        broadcast(new Intent(action).putExtra("first", new byte[] {1}).putExtra("second", "2"));
        broadcast(new Intent(action).putExtra("first", (String) null).putExtra("barcode_string", "unlisted"));
        broadcast(new Intent(action));
        expectEvents("Barcode: 1", "Barcode: 2");

        connect("CustomExtrasFlag", ";");
        broadcast(new Intent(action).putExtra("first", "unlisted").putExtra("barcode", "3"));
        expectEvents("Barcode: 3");
    }

    @Test
    public void anMe10NeedsNoServiceDropsLineEndsAndLosesItsActionToACustomList() throws Exception {
        String action = Scanner.Kind.ME10.action;
        startOn("Meferi", "ME10");
        scan("early");
        terminal.settle();
        connect();
        scan("1\r\n2\n");
        broadcast(new Intent(action).putExtra("raw_data", "lost").putExtra("data", "3"));
        broadcast(new Intent(action).putExtra("raw_data", "4"));
        expectEvents("Barcode: 12", "Barcode: 3", "Barcode: 4");

        connect("CustomIntentAction", "other");
        connect();
        scan("5");
        expectEvents();
    }

    @Test
    public void brandOrManufacturerNamesTheMakerWholeAndInAnyCase() throws Exception {
        String[][] known = {
            {"UBX", "qcom"}, {"qcom", "ubx"}, {"qcom", "UROVO"}, {"ubx", "MEFERI"}, {"meferi", "urovo"},
        };
        for (String[] row : known) {
            terminal.become(row[0], row[1], "any");
            start();
            connect();
            scan("1");
            expectEvents("Barcode: 1");
        }

        terminal.become("ubx2", "Meferi Ltd", "DT50");
        start();
        assertFalse(tryToConnect("Keyboard", "true"));
        assertEquals(NO_SCANNER, lastError());
        act("EnableKeyboard");
        expectEvents(NO_DEVICE, NO_DEVICE, NO_DEVICE);
        terminal.press(520);
        broadcast(new Intent(Scanner.Kind.UROVO.action).putExtra("barcode_string", "1"));
        expectEvents();
        assertEquals(List.of(), terminal.scanner.writes);
    }

    @Test
    public void coreTellsItsListsOrThatItHasNoDevice() throws Exception {
        String[][] rows = {{"Meferi", Scanner.Kind.ME10.action + "; data;raw_data;"}, {"Other", "NULL NULL"}};
        for (String[] row : rows) {
            startOn(row[0], "ME10");
            Object core = driverClass("vx.tovrin.Core").getConstructor(Activity.class, Context.class, boolean.class)
                    .newInstance(terminal.activity, terminal.activity, false);
            assertEquals(row[1],
                    callInstanceMethod(core, "getIntentActions") + " " + callInstanceMethod(core, "getExtrasFlags"));
        }
        expectEvents(NO_DEVICE, NO_DEVICE);
    }

    private List<String> heardOf(String... actions) {
        List<String> heard = new ArrayList<>();
        for (String action : actions) broadcast(new Intent(action).putExtra("barcode_string", action));
        for (String event : terminal.takeEvents()) heard.add(event.replace("Barcode: ", ""));
        return heard;
    }

    /** One entry for each registration of a receiver of the driver's. */
    private static List<Integer> receiverFlags() {
        return shadowOf(RuntimeEnvironment.getApplication()).getRegisteredReceivers().stream()
                .filter(entry -> entry.broadcastReceiver.getClass().getName().startsWith("vx."))
                .map(entry -> entry.flags)
                .toList();
    }
}
