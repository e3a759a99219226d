package tovrin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import android.content.Intent;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CompletableFuture;
import java.util.stream.IntStream;
import org.junit.Test;
import terminal.Scanner;

public class StressTest extends DriverTest {
    private volatile boolean scanning = true;

    @Test
    public void withTheConnectionLeftAloneEveryScanArrivesOnceAndInOrder() throws Exception {
        List<String> texts = IntStream.range(0, 5000).mapToObj(number -> "код " + number).toList();
        for (String maker : MAKERS) {
            startOn(maker, "any");
            connect("Keyboard", "true");
            CompletableFuture<Void> scanner = inTheBackground(() -> texts.forEach(this::scan));
            while (!scanner.isDone()) assertEquals("0 Нет ошибок", lastError());
            scanner.join();
            assertEquals(texts.stream().map(text -> "Barcode: " + text).toList(), terminal.takeEvents());
        }
    }

    @Test
    public void whateverTheHostDoesMeanwhileNoScanIsDoubledOrCut() throws Exception {
        start();
        String action = Scanner.Kind.UROVO.action;
        // Straight to the receivers: another application may have the scanner broadcasting all along.
        CompletableFuture<Void> scanner = inTheBackground(() -> {
            for (int number = 0; scanning; number++) {
                broadcast(new Intent(action).putExtra("barcode_string", "<" + number + ">"));
                if (number % 8 == 0) terminal.settle();
            }
        });

        List<String> events = new ArrayList<>();
        try {
            for (int round = 0; round < 200 && !scanner.isDone(); round++) {
                connect("Keyboard", "true");
                int before = events.size();
                while (events.size() == before && !scanner.isDone()) events.addAll(terminal.takeEvents());

                connect("CustomIntentAction", "round" + round + ";" + action, "CustomExtrasFlag", "x;barcode_string");
                if (round % 3 == 0) disconnect();
                if (round % 7 == 0) assertTrue(succeeds("EquipmentTest", "BarcodeScanner", parameters()));
                if (round % 5 == 0) {
                    terminal.host.destroy();
                    terminal.host.init();
                }
            }
        } finally {
            scanning = false;
        }
        scanner.join();
        disconnect();
        events.addAll(terminal.takeEvents());

        int latest = -1;
        for (String event : events) {
            assertTrue(event, event.matches("Barcode: <\\d+>"));
            int number = Integer.parseInt(event.replaceAll("\\D", ""));
            assertTrue(number + " came after " + latest, number > latest);
            latest = number;
        }
        assertFalse(terminal.scanner.on);
        assertEquals(Scanner.TYPING, terminal.scanner.mode);
    }
}
