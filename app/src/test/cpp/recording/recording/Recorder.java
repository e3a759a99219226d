package recording;

import java.io.File;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.stream.Collectors;

/** What the recording Core was asked and how it answers. The tests call the methods that give a String. */
public final class Recorder {
    public interface Callbacks {
        void send_external_event(String name, String data);

        void update_agreement_status(boolean accepted);
    }

    @SuppressWarnings("serial")
    private static final class Indescribable extends RuntimeException {
        @Override
        public String toString() {
            throw new Indescribable();
        }
    }

    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> manners = new HashMap<>();
    private static final List<WeakReference<Callbacks>> cores = new ArrayList<>();
    private static Callbacks newest;
    private static File files;

    private Recorder() {}

    public static void created(Callbacks core) {
        newest = core;
        cores.add(new WeakReference<>(core));
    }

    public static boolean record(String method, Object... arguments) {
        calls.add(method + (arguments.length == 0 ? ""
                : Arrays.stream(arguments).map(String::valueOf).collect(Collectors.joining(",", "(", ")"))));
        String manner = manners.getOrDefault(method, "");
        if (manner.equals("throws")) throw new IllegalStateException(method);
        if (manner.equals("stammers")) throw new Indescribable();
        if (manner.equals("complains")) newest.send_external_event("DriverError", method);
        return !manner.equals("refuses");
    }

    public static File filesFolder() {
        return files;
    }

    public static String reset() {
        manners.clear();
        files = null;
        return takeCalls();
    }

    public static String takeCalls() {
        String all = String.join(" ", calls);
        calls.clear();
        return all;
    }

    /** From now on the method "refuses", "throws", "stammers" or "complains". */
    public static String make(String method, String manner) {
        return manners.put(method, manner);
    }

    public static String setFilesFolder(String path) {
        files = new File(path);
        return path;
    }

    public static String send(String name, String data) {
        newest.send_external_event(name, data);
        return null;
    }

    public static String agree(String accepted) {
        newest.update_agreement_status(Boolean.parseBoolean(accepted));
        return null;
    }

    /** How many Core objects the native side still holds. */
    public static String countHeldCores() {
        newest = null;
        System.gc();
        return String.valueOf(cores.stream().filter(core -> core.get() != null).count());
    }
}
