package terminal;

import com.googlecode.d2j.dex.Dex2jar;
import dalvik.system.DexFile;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.file.FileSystem;
import java.nio.file.FileSystems;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.PosixFilePermission;
import java.util.HashMap;
import java.util.Map;
import java.util.stream.Stream;
import java.util.zip.Adler32;
import org.robolectric.RuntimeEnvironment;
import org.robolectric.annotation.Implementation;
import org.robolectric.annotation.Implements;
import org.robolectric.shadow.api.Shadow;

/** Android's class-file loader on a JVM: it translates the very file that the library wrote. */
@Implements(DexFile.class)
public class ShadowDexFile {
    private static final int CHECKSUM_AT = 8;
    private static final int CHECKED_FROM = 12;
    /** By the file's content. */
    private static final Map<ByteBuffer, Map<String, byte[]>> translations = new HashMap<>();

    private Map<String, byte[]> classes;

    @Implementation
    protected static DexFile loadDex(String path, String outputPath, int flags) throws IOException {
        Path file = Path.of(path);
        if (RuntimeEnvironment.getApiLevel() >= 34
                && Files.getPosixFilePermissions(file).contains(PosixFilePermission.OWNER_WRITE)) {
            throw new SecurityException("Writable dex file '" + path + "' is not allowed.");
        }
        ByteBuffer dex = ByteBuffer.wrap(Files.readAllBytes(file)).order(ByteOrder.LITTLE_ENDIAN);
        if (!isIntact(dex)) throw new IOException("Failed to open dex file '" + path + "'");
        if (!translations.containsKey(dex)) translations.put(dex, translate(dex.array(), Path.of(outputPath)));

        DexFile loaded = Shadow.newInstanceOf(DexFile.class);
        Shadow.<ShadowDexFile>extract(loaded).classes = translations.get(dex);
        return loaded;
    }

    @Implementation
    protected Class<?> loadClass(String name, ClassLoader loader) {
        if (name.equals(Terminal.current().unlinkableClass)) throw new IncompatibleClassChangeError(name);
        byte[] classFile = classes.get("/" + name.replace('.', '/') + ".class");
        return classFile == null ? null : ((ProcessLoader) loader).define(name, classFile);
    }

    private static boolean isIntact(ByteBuffer dex) {
        if (dex.limit() < CHECKED_FROM) return false;
        Adler32 checksum = new Adler32();
        checksum.update(dex.array(), CHECKED_FROM, dex.limit() - CHECKED_FROM);
        return dex.getInt(CHECKSUM_AT) == (int) checksum.getValue();
    }

    private static Map<String, byte[]> translate(byte[] dex, Path output) throws IOException {
        Dex2jar.from(dex).skipDebug(false).to(output);
        Map<String, byte[]> classes = new HashMap<>();
        try (FileSystem jar = FileSystems.newFileSystem(output); Stream<Path> entries = Files.walk(jar.getPath("/"))) {
            for (Path entry : entries.filter(Files::isRegularFile).toList()) {
                classes.put(entry.toString(), Files.readAllBytes(entry));
            }
        }
        return classes;
    }
}
