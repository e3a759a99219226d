package terminal;

import static java.nio.charset.StandardCharsets.UTF_8;
import static org.robolectric.Shadows.shadowOf;

import android.app.Activity;
import android.app.AlertDialog;
import android.app.Dialog;
import android.os.Looper;
import android.view.KeyEvent;
import androidx.test.platform.app.InstrumentationRegistry;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.LinkedBlockingQueue;
import org.robolectric.Robolectric;
import org.robolectric.RuntimeEnvironment;
import org.robolectric.android.controller.ActivityController;
import org.robolectric.shadows.ShadowBuild;
import org.robolectric.shadows.ShadowDialog;
import org.robolectric.shadows.ShadowLog;

/** A terminal with the host application on it. Its storage outlasts a restart and a change of model. */
public final class Terminal {
    // The tags of the host's two views.
    public static final String HOST_VIEW = "host view";
    public static final String INPUT_FIELD = "input field";

    private static volatile Terminal current;

    public volatile Scanner scanner;
    public Host host;
    public Activity activity;
    /** The driver's library, which the next start loads. */
    public Path library = Path.of(System.getProperty("terminal.driverLibrary"));

    /** The key-downs that no view consumed. */
    public final List<Integer> keysLeftToAndroid = new CopyOnWriteArrayList<>();
    public volatile boolean refusesWindows;
    public volatile String unlinkableClass;
    /** Runs inside the host's ExternalEvent, on the thread that raised the event. */
    public volatile Runnable duringEvent = () -> {};

    private final BlockingQueue<String> events = new LinkedBlockingQueue<>();
    private ActivityController<? extends Activity> controller;

    Terminal() {
        current = this;
        become("Urovo", "DT50");
    }

    public static Terminal current() {
        return current;
    }

    public void become(String maker, String model) {
        become(maker, maker, model);
    }

    public void become(String brand, String manufacturer, String model) {
        stop();
        ShadowBuild.setBrand(brand);
        ShadowBuild.setManufacturer(manufacturer);
        ShadowBuild.setModel(model);
        boolean meferi = brand.equalsIgnoreCase("meferi") || manufacturer.equalsIgnoreCase("meferi");
        scanner = new Scanner(
                !meferi ? Scanner.Kind.UROVO : model.equals("ME10") ? Scanner.Kind.ME10 : Scanner.Kind.MEFERI);
    }

    /** Starts the application in a new process, which loads the driver; answers what Init answers. */
    public boolean start() throws IOException, ReflectiveOperationException {
        stop();
        ShadowLog.clear();
        ProcessLoader process = new ProcessLoader(Path.of(System.getProperty("terminal.hostJar")));
        Class<? extends Activity> app = process.loadClass("com.e1c.mobile.App").asSubclass(Activity.class);
        onMainThread(() -> controller = Robolectric.buildActivity(app).setup());
        activity = controller.get();

        // A JVM lets only one class loader have a library file.
        Path folder = RuntimeEnvironment.getTempDirectory().create("process" + System.nanoTime());
        Path hostLibrary = Files.copy(Path.of(System.getProperty("terminal.hostLibrary")), folder.resolve("host.so"));
        Path driverLibrary = Files.copy(library, folder.resolve(library.getFileName()));
        host = (Host) process.loadClass("com.e1c.mobile.AddIn").getConstructor().newInstance();
        host.load(hostLibrary.toString(), driverLibrary.toString(), event -> {
            duringEvent.run();
            events.add(event);
        });
        return host.init();
    }

    public void stop() {
        if (host == null) return;
        host.destroy();
        host = null;
        List<AlertDialog> open = dialogs();
        onMainThread(() -> {
            open.forEach(Dialog::dismiss);
            controller.pause().stop().destroy();
        });
        takeEvents();
    }

    /** The events since the last call, once the main thread has nothing left to do. */
    public List<String> takeEvents() {
        settle();
        List<String> taken = new ArrayList<>();
        events.drainTo(taken);
        return taken;
    }

    public List<String> takeNativeLog() {
        return new String(host.takeNativeLog(), UTF_8).lines().toList();
    }

    /** The dialogs on the screen. */
    public List<AlertDialog> dialogs() {
        settle();
        return ShadowDialog.getShownDialogs().stream().filter(Dialog::isShowing).map(AlertDialog.class::cast).toList();
    }

    /** Taps the button of that caption in a dialog. */
    public void tap(String caption) {
        for (AlertDialog dialog : dialogs()) {
            for (int button : new int[] {Dialog.BUTTON_POSITIVE, Dialog.BUTTON_NEGATIVE}) {
                if (caption.contentEquals(dialog.getButton(button).getText())) {
                    onMainThread(dialog.getButton(button)::performClick);
                    return;
                }
            }
        }
        throw new AssertionError("No button " + caption + " is on the screen");
    }

    public void press(int... keyCodes) {
        for (int keyCode : keyCodes) {
            keyDown(keyCode, 0);
            keyUp(keyCode);
        }
    }

    public void keyDown(int keyCode, int repeatCount) {
        onMainThread(() -> activity.dispatchKeyEvent(new KeyEvent(0, 0, KeyEvent.ACTION_DOWN, keyCode, repeatCount)));
    }

    public void keyUp(int keyCode) {
        onMainThread(() -> activity.dispatchKeyEvent(new KeyEvent(KeyEvent.ACTION_UP, keyCode)));
    }

    /** Returns when the work, and all that it posted, is done. */
    public void onMainThread(Runnable work) {
        InstrumentationRegistry.getInstrumentation().runOnMainSync(work);
        settle();
    }

    public void settle() {
        shadowOf(Looper.getMainLooper()).idle();
    }
}
