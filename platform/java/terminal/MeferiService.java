package terminal;

import android.os.Binder;
import android.os.IBinder;
import android.os.Parcel;
import android.os.ServiceManager;
import org.robolectric.annotation.Implementation;
import org.robolectric.annotation.Implements;
import org.robolectric.shadows.ShadowServiceManager;

/** The far side of our Meferi client. It offers no local interface, so every call is a transaction. */
public final class MeferiService extends Binder {
    @Implements(value = ServiceManager.class, isInAndroidSdk = false)
    public static class Registry extends ShadowServiceManager {
        @Implementation
        protected static IBinder getService(String name) {
            if (!name.startsWith("meferi_")) return ShadowServiceManager.getService(name);
            Scanner scanner = Terminal.current().scanner;
            if (!scanner.answersAs(Scanner.Kind.MEFERI)) return null;
            return switch (name) {
                case "meferi_scan" -> new MeferiService("IScanManager", scanner);
                case "meferi_profile" -> new MeferiService("IProfileManager", scanner);
                default -> null;
            };
        }
    }

    private final String name;
    private final Scanner scanner;

    private MeferiService(String name, Scanner scanner) {
        this.name = name;
        this.scanner = scanner;
        attachInterface(null, "com.meferi.sdk." + name);
    }

    @Override
    protected boolean onTransact(int code, Parcel data, Parcel reply, int flags) {
        data.enforceInterface(getInterfaceDescriptor());
        try {
            reply.writeNoException();
            answer(code, data, reply);
        } catch (RuntimeException e) {
            reply.setDataPosition(0);
            reply.writeException(e);
        }
        return true;
    }

    private void answer(int code, Parcel data, Parcel reply) {
        switch (name + " " + code) {
            case "IScanManager 1" -> reply.writeInt(scanner.isOn() ? 1 : 0);
            case "IScanManager 2" -> scanner.switchTo(data.readInt() != 0);
            case "IProfileManager 1" ->
                reply.writeString(data.readInt() == 0 ? scanner.configuredAction : scanner.configuredExtra);
            case "IProfileManager 2" -> reply.writeInt(scanner.mode());
            case "IProfileManager 3" -> scanner.setMode(data.readInt());
            default -> throw new IllegalArgumentException("No transaction " + code + " of " + name);
        }
    }
}
