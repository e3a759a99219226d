package terminal;

import org.junit.After;
import org.junit.Before;
import org.junit.runner.RunWith;
import org.robolectric.RobolectricTestRunner;
import org.robolectric.annotation.Config;
import org.robolectric.annotation.ConscryptMode;
import org.robolectric.annotation.LooperMode;

/** Whatever runs on the simulated terminal. Its thread is the host's; Android's main thread is another. */
@RunWith(RobolectricTestRunner.class)
@Config(
        sdk = {21, 34},
        manifest = Config.NONE,
        instrumentedPackages = "dalvik.system",
        shadows = {ShadowDexFile.class, ShadowKeyNames.class, MeferiService.Registry.class})
@LooperMode(LooperMode.Mode.INSTRUMENTATION_TEST)
@ConscryptMode(ConscryptMode.Mode.OFF)
public abstract class OnTerminal {
    protected Terminal terminal;

    @Before
    public void switchOn() {
        terminal = new Terminal();
    }

    @After
    public void switchOff() {
        terminal.stop();
    }

    /** The connection parameters, from names and values in turn. A value that is an element is nested. */
    protected static String parameters(String... namesAndValues) {
        StringBuilder text = new StringBuilder("<Parameters>");
        for (int i = 0; i < namesAndValues.length; i += 2) {
            String value = namesAndValues[i + 1];
            text.append("<Parameter Name='").append(namesAndValues[i])
                    .append(value.startsWith("<") ? "'>" + value + "</Parameter>" : "' Value='" + value + "'/>");
        }
        return text.append("</Parameters>").toString();
    }
}
