package tovrin;

import static java.nio.charset.StandardCharsets.ISO_8859_1;
import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertSame;
import static org.junit.Assert.assertThrows;
import static org.junit.Assert.assertTrue;

import android.os.Build;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.PosixFilePermission;
import java.util.List;
import org.junit.Test;
import org.robolectric.RuntimeEnvironment;

public class InstallationTest extends DriverTest {
    @Test
    public void theDriversClassesComeFromTheFileThatEachStartWritesAnew() throws Exception {
        assertThrows(ClassNotFoundException.class, () -> Class.forName("vx.tovrin.Core"));
        for (int run = 0; run < 2; run++) {
            start();
            assertSame(terminal.activity.getClass().getClassLoader(), driverClass("vx.tovrin.Core").getClassLoader());
            assertEquals(List.of(), failuresInTheLog());
            assertEquals(Build.VERSION.SDK_INT < 34,
                    Files.getPosixFilePermissions(classFile().toPath()).contains(PosixFilePermission.OWNER_WRITE));
        }
    }

    @Test
    public void aDamagedClassFileLeavesAComponentThatRefusesEveryCall() throws Exception {
        byte[] library = Files.readAllBytes(terminal.library);
        library[new String(library, ISO_8859_1).indexOf("dex\n035\0") + 500] ^= 1;
        terminal.library = Files.write(RuntimeEnvironment.getTempDirectory().create("bad").resolve("bad.so"), library);

        assertTrue(terminal.start());
        assertEquals(List.of("D/TOVRIN: Load dex fail " + classFile(), "D/TOVRIN: coreClass NOT found"),
                failuresInTheLog());
        assertFalse(tryToConnect());
    }

    @Test
    public void aClassThatDoesNotLinkTakesNoOtherWithIt() throws Exception {
        terminal.unlinkableClass = "com.meferi.sdk.ScanManager";
        start();
        assertEquals(List.of("D/TOVRIN: Building com.meferi.sdk.ScanManager - (nil)"), failuresInTheLog());
        connect();

        startOn("Meferi", "ME61");
        assertFalse(tryToConnect());
        assertTrue(systemLog("TOVRINMeferiDevice").toString().contains("initScanner: \njava.lang.NoClassDefFound"));
    }

    @Test
    public void theBuildSettingsReplaceTheAgreementAndTheMeferiClient() throws Exception {
        terminal.library = Path.of(System.getProperty("tests.otherBuild"));
        terminal.become("Meferi", "ME61");
        terminal.scanner.interfaceMissing = true;
        terminal.start();
        assertEquals("Свой \"текст\"; C:\\u0041 @address@\nhttps://example.com/terms",
                textViewsOf(terminal.dialogs().get(0)).get(1).getText().toString());

        terminal.tap("Принять");
        connect();
        assertEquals(List.of("Bootstrap com.e1c.mobile.App dalvik.system.DexFile", "setScanEnable true"),
                systemLog("OtherBuild"));
    }

    private List<String> failuresInTheLog() {
        return terminal.takeNativeLog().stream().filter(line -> line.matches(".*(\\(nil\\)|NOT | fail ).*")).toList();
    }
}
