package terminal;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import android.os.Build;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.Arrays;
import java.util.List;
import java.util.stream.Collectors;
import org.junit.Test;
import org.junit.runner.JUnitCore;
import org.robolectric.annotation.Config;

/** What ./run shows: FirstRun OUTPUT [TEXT...] scans the texts and tells OUTPUT all that happens. */
@Config(sdk = 34)
public class FirstRun extends OnTerminal {
    private static final String ARGUMENTS = "firstRun.arguments";
    private static final int RIGHT_SCAN_KEY = 520;

    private Path output;

    public static void main(String[] arguments) {
        // Robolectric runs its own copy of this class, which shares no field with this one.
        System.setProperty(ARGUMENTS, String.join("\0", arguments));
        JUnitCore.main(FirstRun.class.getName());
    }

    @Test
    public void aShortShift() throws Exception {
        List<String> arguments = List.of(System.getProperty(ARGUMENTS).split("\0", -1));
        output = Path.of(arguments.get(0));
        List<String> texts = arguments.size() > 1 ? arguments.subList(1, arguments.size()) : List.of("4601234567893");

        tell("start", terminal.library.getFileName() + " on a simulated " + Build.BRAND + " " + Build.MODEL
                + ", Android " + Build.VERSION.RELEASE);
        tell("call", "Init -> " + terminal.start());
        for (String button : List.of("Принять", "ОК")) {
            terminal.tap(button);
            tell("user", "taps \"" + button + "\"");
        }
        call("ConnectEquipment", null, "BarcodeScanner", parameters("Keyboard", "true"));
        for (String text : texts) {
            assertTrue("The scanner is not broadcasting", terminal.scanner.scan(text));
            tell("user", "scans " + text);
        }
        terminal.press(RIGHT_SCAN_KEY);
        tell("user", "presses key " + RIGHT_SCAN_KEY);
        call("DisconnectEquipment", "TOVRIN");
        terminal.host.destroy();
        tell("call", "Done");
    }

    private void call(String method, String... params) throws IOException {
        String result = terminal.host.call(method, params);
        String shown = Arrays.stream(params).map(text -> '"' + text + '"').collect(Collectors.joining(", "));
        tell("call", method + "(" + shown + ") -> " + result);
        assertEquals(method, "true", result);
    }

    /** The step, and the events that it brought. */
    private void tell(String kind, String step) throws IOException {
        print(kind, step);
        for (String event : terminal.takeEvents()) print("event", event);
    }

    private void print(String kind, String text) throws IOException {
        StringBuilder line = new StringBuilder(String.format("%-6s", kind));
        text.codePoints().forEach(
                code -> line.append(code < ' ' ? String.format("\\x%02X", code) : Character.toString(code)));
        Files.writeString(output, line.append('\n'), StandardOpenOption.CREATE, StandardOpenOption.APPEND);
    }
}
