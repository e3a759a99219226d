package recording;

import static java.nio.charset.StandardCharsets.ISO_8859_1;

import java.io.IOException;
import java.io.InputStream;

/** Defines a Core in whose class file one text is replaced by another of the same length. */
public final class AlteredCore extends ClassLoader {
    /** JNI looks for classes in the loader of the native method that is running: this one's. */
    public static final class Entry {
        private Entry() {}

        static native void run(long work);
    }

    private final String from;
    private final String to;

    private AlteredCore(String from, String to) {
        this.from = from;
        this.to = to;
    }

    static Class<?> entry(String from, String to) throws ClassNotFoundException {
        return new AlteredCore(from, to).loadClass(Entry.class.getName());
    }

    @Override
    protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
        if (!name.equals("vx.tovrin.Core") && !name.equals(Entry.class.getName())) {
            return super.loadClass(name, resolve);
        }
        try (InputStream file = getResourceAsStream(name.replace('.', '/') + ".class")) {
            byte[] bytes = new String(file.readAllBytes(), ISO_8859_1).replace(from, to).getBytes(ISO_8859_1);
            return defineClass(name, bytes, 0, bytes.length);
        } catch (IOException e) {
            throw new ClassNotFoundException(name, e);
        }
    }
}
