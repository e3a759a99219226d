package tovrin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;
import static org.robolectric.Shadows.shadowOf;

import android.app.AlertDialog;
import android.database.DatabaseUtils;
import android.database.sqlite.SQLiteDatabase;
import android.graphics.Color;
import android.widget.TextView;
import java.lang.management.ManagementFactory;
import java.lang.management.MonitorInfo;
import java.lang.management.ThreadInfo;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import org.junit.Test;
import org.robolectric.annotation.Config;

public class AgreementTest extends DriverTest {
    private static final String TABLE = "TOVRINAgreementDBTable";
    private static final String ASKING =
            "Лицензионное соглашение на использование программы TOVRIN для мобильных устройств";
    private static final String REFUSED = "DriverError: Драйвер TOVRIN отключен, так как лицензионное соглашение не "
            + "было принято.\nПримите лицензионное соглашение для возможности использовать драйвер TOVRIN.";
    private static final String DECLINED = "DriverError: Лицензионное соглашение не было принято. "
            + "Для работы с драйвером TOVRIN необходимо приянть лицензионное соглащение";
    private static final String NO_DATABASE = "DriverError: Ошибка инициализации базы данных драйвера TOVRIN";
    private static final String NO_DIALOG = "DriverError: Ошибка запроса пользовательского соглашения";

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
            expectEvents(DECLINED);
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
        fillTheDisk();
        terminal.tap("Принять");
        expectEvents(NO_DATABASE);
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
        terminal.start();
        terminal.refusesWindows = true;
        terminal.tap("Отказаться");
        terminal.takeEvents();
        assertFalse(tryToConnect());
        expectEvents(REFUSED, NO_DIALOG);

        terminal.refusesWindows = false;
        assertFalse(tryToConnect());
        expectDialogs(ASKING);
        terminal.refusesWindows = true;
        terminal.tap("Принять");
        terminal.refusesWindows = false;
        expectEvents(REFUSED, NO_DIALOG);
        expectAWorkingDriver();
    }

    // The host may keep an event waiting until a call of its own, which needs the same lock, has returned.
    @Test
    public void theMainThreadHoldsNoLockOfTheDriversWhileItRaisesAnEvent() throws Exception {
        List<String> held = new CopyOnWriteArrayList<>();
        terminal.duringEvent = () -> {
            long[] thread = {Thread.currentThread().getId()};
            ThreadInfo state = ManagementFactory.getThreadMXBean().getThreadInfo(thread, true, false)[0];
            for (MonitorInfo lock : state.getLockedMonitors()) {
                if (lock.getClassName().startsWith("vx.")) held.add(lock.getLockedStackFrame().getMethodName());
            }
        };
        terminal.start();
        fillTheDisk();
        terminal.tap("Отказаться");
        expectEvents(NO_DATABASE, DECLINED);

        terminal.refusesWindows = true;
        terminal.onMainThread(this::tryToConnect);
        terminal.refusesWindows = false;
        tryToConnect();
        expectEvents(REFUSED, NO_DIALOG, REFUSED);

        terminal.refusesWindows = true;
        terminal.tap("Принять");
        terminal.refusesWindows = false;
        expectEvents(NO_DATABASE, NO_DIALOG);
        expectAWorkingDriver();
        assertEquals(List.of(), held);
    }

    @Test
    @Config(qualifiers = "night")
    public void bothDialogsCanBeReadWhateverTheHostsTheme() throws Exception {
        // The last one is no theme: it stands for one that sets a white text colour for every view.
        int[] themes = {android.R.style.Theme_Material, android.R.style.Theme_Holo, android.R.style.Widget_Holo_Button};
        terminal.start();
        for (int theme : themes) {
            terminal.tap("Отказаться");
            terminal.onMainThread(() -> terminal.activity.getTheme().applyStyle(theme, true));
            terminal.host.init();
            expectAReadableDialog();
        }
        terminal.tap("Принять");
        expectAReadableDialog();
    }

    private void expectAReadableDialog() {
        AlertDialog dialog = terminal.dialogs().get(0);
        int background = dialog.getContext().obtainStyledAttributes(new int[] {android.R.attr.colorBackground})
                .getColor(0, Color.BLACK);
        for (TextView text : textViewsOf(dialog)) {
            assertEquals(Color.BLACK, text.getCurrentTextColor());
            expectContrast("text", 7, text.getCurrentTextColor(), background);
            expectContrast("link", 4.5, text.getLinkTextColors().getDefaultColor(), background);
        }
        expectContrast("button", 3, dialog.getButton(AlertDialog.BUTTON_POSITIVE).getCurrentTextColor(), background);
    }

    private static void expectContrast(String what, double least, int dark, int light) {
        double contrast = (luminance(light) + 0.05) / (luminance(dark) + 0.05);
        assertTrue(String.format("%s %x on %x: %.1f", what, dark, light, contrast), contrast >= least);
    }

    private static double luminance(int colour) {
        return 0.2126 * linear(Color.red(colour)) + 0.7152 * linear(Color.green(colour))
                + 0.0722 * linear(Color.blue(colour));
    }

    private static double linear(int channel) {
        double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4);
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

    private void fillTheDisk() {
        execute("CREATE TRIGGER full BEFORE UPDATE ON " + TABLE + " BEGIN SELECT RAISE(FAIL, 'disk full'); END");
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
