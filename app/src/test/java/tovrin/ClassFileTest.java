package tovrin;

import static java.nio.charset.StandardCharsets.US_ASCII;
import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertNotNull;
import static org.junit.Assert.assertTrue;

import com.googlecode.d2j.node.DexClassNode;
import com.googlecode.d2j.node.DexFileNode;
import com.googlecode.d2j.reader.DexFileReader;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;
import org.junit.Test;
import org.robolectric.annotation.Config;

@Config(sdk = 21)
public class ClassFileTest extends DriverTest {
    @Test
    public void theListNamesEveryClassOfTheFileAfterItsSupertypes() throws Exception {
        terminal.start();
        byte[] dex = Files.readAllBytes(classFile().toPath());
        assertEquals("dex\n035\0", new String(dex, 0, 8, US_ASCII));

        DexFileNode file = new DexFileNode();
        new DexFileReader(dex).accept(file);
        Map<String, DexClassNode> notYetDefined = new HashMap<>();
        for (DexClassNode type : file.clzs) notYetDefined.put(type.className, type);

        for (String line : terminal.takeNativeLog()) {
            if (!line.startsWith("D/TOVRIN: Building ")) continue;
            String name = line.split(" ")[2];
            DexClassNode type = notYetDefined.remove("L" + name.replace('.', '/') + ";");
            assertNotNull(name + " is not in the class file, or is listed twice", type);
            List<String> supertypes = new ArrayList<>(List.of(type.interfaceNames));
            supertypes.add(type.superClass);
            assertTrue(name + " is listed before a supertype",
                    supertypes.stream().noneMatch(notYetDefined::containsKey));
        }
        // The AIDL compiler writes this one, and nothing uses it.
        assertEquals(Set.of("Lcom/meferi/sdk/IScanManager$Default;"), notYetDefined.keySet());
    }
}
