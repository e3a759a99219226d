package tovrin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import android.app.AlertDialog;
import android.content.Intent;
import android.view.ViewGroup;
import android.widget.TextView;
import java.io.File;
import java.util.List;
import java.util.concurrent.CompletableFuture;
import org.robolectric.RuntimeEnvironment;
import org.robolectric.shadows.ShadowLog;
import terminal.OnTerminal;

/** The host's side of the tests. */
abstract class DriverTest extends OnTerminal {
    static final List<String> MAKERS = List.of("Urovo", "Meferi");

    /** Starts the application, and accepts the agreement if it asks. */
    void start() throws Exception {
        assertTrue(terminal.start());
        if (!terminal.dialogs().isEmpty()) {
            terminal.tap("Принять");
            terminal.tap("ОК");
        }
        expectEvents();
    }

    void startOn(String maker, String model) throws Exception {
        terminal.become(maker, model);
        start();
    }

    boolean tryToConnect(String... namesAndValues) {
        return succeeds("ConnectEquipment", null, "BarcodeScanner", parameters(namesAndValues));
    }

    void connect(String... namesAndValues) {
        boolean connected = tryToConnect(namesAndValues);
        assertEquals("0 Нет ошибок", lastError());
        assertTrue(connected);
    }

    void disconnect() {
        assertTrue(succeeds("DisconnectEquipment", "TOVRIN"));
    }

    void act(String action) {
        assertTrue(action, succeeds("DoAdditionalAction", action));
    }

    boolean succeeds(String method, String... params) {
        return terminal.host.call(method, params).equals("true");
    }

    String lastError() {
        String[] description = {null};
        return terminal.host.call("GetLastError", description) + " " + description[0];
    }

    void expectEvents(String... events) {
        assertEquals(List.of(events), terminal.takeEvents());
    }

    /** A scan that the scanner does broadcast. */
    void scan(String text) {
        assertTrue("The scanner is not broadcasting", terminal.scanner.scan(text));
    }

    static void broadcast(Intent intent) {
        RuntimeEnvironment.getApplication().sendBroadcast(intent);
    }

    static CompletableFuture<Void> inTheBackground(Runnable work) {
        return CompletableFuture.runAsync(work, task -> new Thread(task).start());
    }

    /** The heading and the message. */
    static List<TextView> textViewsOf(AlertDialog dialog) {
        ViewGroup content = (ViewGroup) dialog.<ViewGroup>findViewById(android.R.id.custom).getChildAt(0);
        return List.of((TextView) content.getChildAt(0), (TextView) content.getChildAt(1));
    }

    static List<String> systemLog(String tag) {
        return ShadowLog.getLogsForTag(tag).stream().map(line -> line.msg).toList();
    }

    /** For what no host method reaches. */
    Class<?> driverClass(String name) throws ClassNotFoundException {
        return Class.forName(name, false, terminal.activity.getClass().getClassLoader());
    }

    File classFile() {
        return new File(terminal.activity.getFilesDir(), "dex/TOVRIN-" + ProcessHandle.current().pid() + ".dex");
    }
}
