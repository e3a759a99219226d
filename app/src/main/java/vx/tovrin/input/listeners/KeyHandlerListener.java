package vx.tovrin.input.listeners;

/** Receives one text for each key press, on the main thread. */
public interface KeyHandlerListener {
    void onKeyEvent(String key);
}
