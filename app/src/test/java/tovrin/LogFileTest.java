package tovrin;

import static android.Manifest.permission.WRITE_EXTERNAL_STORAGE;
import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;
import static org.robolectric.Shadows.shadowOf;

import android.app.AppOpsManager;
import android.app.Application;
import android.os.Build;
import android.os.Environment;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.time.LocalDate;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.CompletableFuture;
import java.util.stream.Stream;
import org.junit.Test;
import org.robolectric.RuntimeEnvironment;
import org.robolectric.annotation.Config;
import org.robolectric.shadows.ShadowEnvironment;

public class LogFileTest extends DriverTest {
    private static final String OPENING = "TOVRINLogger\t=== New Log Writer Session: TIME ===\n";

    @Test
    public void theFileLiesWhereTheDescriptionSaysAndGrowsWhileConnected() throws Exception {
        start();
        File base = Build.VERSION.SDK_INT < 29
                ? Environment.getExternalStorageDirectory() : terminal.activity.getExternalFilesDir(null);
        assertEquals(new File(base, "logs/TOVRIN"), folder());
        assertFalse(folder().exists());

        for (String logging : List.of("true", "false", "true")) {
            connect("Logger", logging, "LogLevel", "4");
            scan("Я😀 " + logging);
            terminal.settle();
        }
        String record = "TOVRINCore\tTIME\tonBarcode: Я😀 true\n";
        String first = "TOVRINCore\tsetLoggerWriterLevel: level: 4\n";
        assertEquals(OPENING + first + record + OPENING + record, records());

        disconnect();
        String closed = records();
        call("e", "T", "after the end");
        assertEquals(closed, records());
    }

    @Test
    public void theFileIsNamedByDayMonthAndYear() throws Exception {
        start();
        LocalDate before = LocalDate.now();
        connect("Logger", "true");
        List<String> names = Stream.of(before, LocalDate.now())
                .map(day -> String.format("TOVRIN_%1$td%1$tm%1$tY.log", day)).toList();
        String name = folder().list()[0];
        assertTrue(name, names.contains(name));
    }

    @Test
    @Config(sdk = 34)
    public void underScopedStorageTheSharedRootTakesThePermissionAndAccessToThatRoot() throws Exception {
        String[][] rows = {
            {"permission", "own"}, {"permission legacy", "shared"}, {"permission manager", "shared"},
            {"legacy manager", "own"},
        };
        Application application = RuntimeEnvironment.getApplication();
        ShadowEnvironment.addExternalDir("primary");
        for (String[] row : rows) {
            shadowOf(application).denyPermissions(WRITE_EXTERNAL_STORAGE);
            if (row[0].contains("permission")) shadowOf(application).grantPermissions(WRITE_EXTERNAL_STORAGE);
            ShadowEnvironment.setIsExternalStorageLegacy(row[0].contains("legacy"));
            shadowOf(application.getSystemService(AppOpsManager.class)).setMode(
                    AppOpsManager.OPSTR_MANAGE_EXTERNAL_STORAGE, application.getApplicationInfo().uid,
                    application.getPackageName(),
                    row[0].contains("manager") ? AppOpsManager.MODE_ALLOWED : AppOpsManager.MODE_DEFAULT);

            start();
            File base = row[1].equals("shared")
                    ? Environment.getExternalStorageDirectory() : application.getExternalFilesDir(null);
            assertEquals(row[0], new File(base, "logs/TOVRIN"), folder());
        }
    }

    @Test
    public void aFileThatCannotBeMadeFailsTheConnectionButNotTheScanning() throws Exception {
        start();
        Files.createFile(folder().toPath().getParent());
        assertFalse(tryToConnect("Logger", "true"));
        assertEquals("1 Ошибки инициализации устройства: \nНе удалось создать файл для записи лога\n", lastError());
        scan("1");
        expectEvents("Barcode: 1");

        Files.delete(folder().toPath().getParent());
        connect("Logger", "true");
        for (File file : folder().listFiles()) Files.delete(file.toPath());
        Files.delete(folder().toPath());
        scan("2");
        expectEvents("Barcode: 2");
    }

    @Test
    public void theLevelChoosesThePrioritiesThatAreFiledAndAnUnknownOneChangesNothing() throws Exception {
        String[][] rows = {{"6", "e"}, {"7", "e"}, {"5", "we"}, {"0", "we"}, {"4", "iwe"}, {"3", "diwe"}};
        start();
        for (String[] row : rows) {
            connect("Logger", "true", "LogLevel", row[0]);
            assertEquals(row[0], row[1], filedPriorities());
            assertEquals(Integer.valueOf(row[0]), call("getLogWriterLevel"));
        }

        for (String priority : List.of("Debug", "Info", "Warning", "Error")) {
            for (String flag : List.of("enable" + priority + "Level", "enable" + priority + "LevelWriting")) {
                call(flag, false);
                assertEquals(flag, "diwe".replace(priority.substring(0, 1).toLowerCase(), ""), filedPriorities());
                call(flag, true);
            }
        }

        call("e", "T", "failed", new IOException("cause"));
        String trace = records().substring(records().lastIndexOf("T\tfailed"));
        assertTrue(trace, trace.startsWith("T\tfailed:\njava.io.IOException: cause\n\tat ") && trace.endsWith(")\n\n"));

        assertTrue(succeeds("EquipmentTest", "BarcodeScanner", parameters("Logger", "true", "LogLevel", "6")));
        assertEquals("", filedPriorities());
        assertEquals(3, call("getLogWriterLevel"));
    }

    @Test
    public void recordsFromTwoThreadsNeverMix() throws Exception {
        int count = 300;
        String scanned = "с".repeat(9000);
        String listed = "l".repeat(9000);
        start();
        connect("Logger", "true", "LogLevel", "3");
        CompletableFuture<Void> scanning = inTheBackground(() -> {
            for (int i = 0; i < count; i++) scan(scanned);
        });
        for (int i = 0; i < count; i++) {
            connect("Logger", "true", "LogLevel", "3", "CustomExtrasFlag", "barcode_string;" + listed);
        }
        scanning.join();
        terminal.settle();

        List<String> lines = records().lines().toList();
        assertEquals(count, lines.stream().filter(("TOVRINCore\tTIME\tonBarcode: " + scanned)::equals).count());
        assertEquals(count, lines.stream()
                .filter(("TOVRINGeneralDevice\tsetCustomExtrasFlag: barcode_string;" + listed)::equals).count());
    }

    private File folder() {
        String[] description = {null};
        assertTrue(succeeds("GetDescription", description));
        return new File(description[0].split("LogPath=\"")[1].split("\"")[0]);
    }

    /** Of every day's file, as a test may run over midnight. */
    private String records() throws IOException {
        StringBuilder text = new StringBuilder();
        File[] files = folder().listFiles();
        Arrays.sort(files, (one, other) -> Long.compare(one.lastModified(), other.lastModified()));
        for (File file : files) {
            assertTrue(file.getName(), file.getName().matches("TOVRIN_[0-3]\\d[01]\\d2\\d{3}\\.log"));
            text.append(Files.readString(file.toPath()));
        }
        return text.toString().replaceAll("[0-3]\\d/[01]\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d", "TIME");
    }

    /** Writes a line at each priority and answers those that reached the file. */
    private String filedPriorities() throws Exception {
        int before = records().length();
        for (String priority : "diwe".split("")) call(priority, "T", priority);
        return records().substring(before).replaceAll("TIME|T|\\s", "");
    }

    private Object call(String method, Object... arguments) throws ReflectiveOperationException {
        Class<?>[] types = Arrays.stream(arguments)
                .map(value -> value instanceof Boolean ? boolean.class
                        : value instanceof Throwable ? Throwable.class : String.class)
                .toArray(Class<?>[]::new);
        return driverClass("vx.tovrin.Logger").getMethod(method, types).invoke(null, arguments);
    }
}
