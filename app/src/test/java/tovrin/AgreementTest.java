package tovrin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;
import static org.robolectric.Shadows.shadowOf;

import android.app.AlertDialog;
import android.database.DatabaseUtils;
import android.database.sqlite.SQLiteDatabase;
import android.widget.TextView;
import java.util.List;
import org.junit.Test;

public class AgreementTest extends DriverTest {
    private static final String TABLE = "TOVRINAgreementDBTable";
    private static final String ASKING =
            "Лицензионное соглашение на использование программы TOVRIN для мобильных устройств";
    private static final String REFUSED = "DriverError: Драйвер TOVRIN отключен, так как лицензионное соглашение не "
            + "было принято.\nПримите лицензионное соглашение для возможности использовать драйвер TOVRIN.";

    @Test
    public void theFirstStartRefusesEveryCallBehindOneDialogThatOnlyItsButtonsClose() throws Exception {
        assertTrue(terminal.start());
        assertFalse(tryToConnect());
        assertFalse(succeeds("GetDescription"));
        expectEvents(REFUSED, REFUSED);
        assertEquals(List.of(), terminal.scanner.writes);
        assertEquals("rejected", storedAnswer());

        AlertDialog dialog = terminal.dialogs().get(0);
        terminal.onMainThread(dialog::onBackPressed);
        assertFalse(shadowOf(dialog).isCancelableOnTouchOutside());
        expectDialogs(ASKING);

        TextView message = textViewsOf(dialog).get(1);
        assertEquals(1, message.getUrls().length);
        terminal.onMainThread(() -> message.getUrls()[0].onClick(message));
        String opened = shadowOf(terminal.activity).getNextStartedActivity().getDataString();
        assertTrue(opened, message.getText().toString().endsWith("\n" + opened));
    }

    @Test
    public void acceptingOpensTheGateAtOnceAndForGood() throws Exception {
        terminal.start();
        terminal.tap("Принять");
        assertEquals("accepted", storedAnswer());
        expectDialogs("Перезапустите приложение");
        AlertDialog notice = terminal.dialogs().get(0);
        assertTrue(shadowOf(notice).isCancelableOnTouchOutside());
        terminal.onMainThread(notice::onBackPressed);
        expectDialogs();
        expectAWorkingDriver();

        terminal.start();
        expectDialogs();
        expectAWorkingDriver();
    }

    @Test
    public void decliningBringsTheDialogBackWithTheNextCallAndTheNextStart() throws Exception {
        for (int run = 0; run < 2; run++) {
            terminal.start();
            terminal.tap("Отказаться");
            expectEvents("DriverError: Лицензионное соглашение не было принято. "
                    + "Для работы с драйвером TOVRIN необходимо приянть лицензионное соглащение");
            expectDialogs();
            assertFalse(tryToConnect());
            expectEvents(REFUSED);
            expectDialogs(ASKING);
        }
        terminal.tap("Принять");
        expectAWorkingDriver();
    }

    @Test
    public void anAnswerThatCannotBeStoredHoldsUntilTheApplicationEnds() throws Exception {
        terminal.start();
        execute("CREATE TRIGGER full BEFORE UPDATE ON " + TABLE + " BEGIN SELECT RAISE(FAIL, 'disk full'); END");
        terminal.tap("Принять");
        expectEvents("DriverError: Ошибка инициализации базы данных драйвера TOVRIN");
        expectAWorkingDriver();

        execute("DELETE FROM " + TABLE);
        for (int run = 0; run < 2; run++) {
            terminal.start();
            terminal.tap("Принять");
            expectAWorkingDriver();
        }
    }

    @Test
    public void aDialogThatCannotBeShownIsReportedAndAskedForAgain() throws Exception {
        String failed = "DriverError: Ошибка запроса пользовательского соглашения";
        terminal.start();
        terminal.refusesWindows = true;
        terminal.tap("Отказаться");
        terminal.takeEvents();
        assertFalse(tryToConnect());
        expectEvents(REFUSED, failed);

        terminal.refusesWindows = false;
        assertFalse(tryToConnect());
        expectDialogs(ASKING);
        terminal.refusesWindows = true;
        terminal.tap("Принять");
        terminal.refusesWindows = false;
        expectEvents(REFUSED, failed);
        expectAWorkingDriver();
    }

    private void expectDialogs(String... headings) {
        assertEquals(List.of(headings),
                terminal.dialogs().stream().map(dialog -> textViewsOf(dialog).get(0).getText().toString()).toList());
    }

    private void expectAWorkingDriver() {
        connect("Keyboard", "true");
        scan("1");
        terminal.press(520);
        expectEvents("Barcode: 1", "KeyPress: SCAN_RIGHT");
    }

    private String storedAnswer() {
        try (SQLiteDatabase database = openDatabase()) {
            return DatabaseUtils.stringForQuery(
                    database, "SELECT group_concat(value) FROM " + TABLE + " WHERE name = 'agreement'", null);
        }
    }

    private void execute(String statement) {
        try (SQLiteDatabase database = openDatabase()) {
            database.execSQL(statement);
        }
    }

    private SQLiteDatabase openDatabase() {
        return terminal.activity.openOrCreateDatabase("TOVRINAgreementDB", 0, null);
    }
}
