package terminal;

import java.util.function.Consumer;

/** The host application's hold on the driver. Whichever thread calls it is the host's thread. */
public interface Host {
    /** Each event goes to the listener as "name: data", with its source in front unless that is TOVRIN. */
    void load(String hostLibrary, String driverLibrary, Consumer<String> listener);

    /** Creates the component unless there is one, and initialises it. */
    boolean init();

    /** Done, then DestroyObject. */
    void destroy();

    /** As a settings form does: creates a second component, asks for its description and destroys it. */
    void openAndCloseSettings();

    /** The result as a text. Outputs replace their parameters; null is a parameter left undefined. */
    String call(String method, String... params);

    /** The library's lines since the last call, in UTF-8. */
    byte[] takeNativeLog();
}
