package terminal;

import java.net.MalformedURLException;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Path;

/** The host application's class loader. A new one is a new process: no class or library is carried over. */
final class ProcessLoader extends URLClassLoader {
    ProcessLoader(Path hostJar) throws MalformedURLException {
        super(new URL[] {hostJar.toUri().toURL()}, ProcessLoader.class.getClassLoader());
    }

    Class<?> define(String name, byte[] classFile) {
        return defineClass(name, classFile, 0, classFile.length);
    }

    @Override
    protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
        if (name.startsWith("android.device.") && !Terminal.current().scanner.answersAs(Scanner.Kind.UROVO)) {
            throw new ClassNotFoundException(name);
        }
        return super.loadClass(name, resolve);
    }
}
