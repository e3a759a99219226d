package vx.tovrin.agreement;

import android.content.ContentValues;
import android.content.Context;
import android.database.Cursor;
import android.database.sqlite.SQLiteDatabase;
import android.database.sqlite.SQLiteOpenHelper;

/** Keeps the user's answer across runs. A failure of the database is passed to the caller. */
public class AgreementDBHelper extends SQLiteOpenHelper {
    public static final String AGREEMENT_KEY = "agreement";
    public static final String AGREEMENT_ACCEPTED_VAL = "accepted";
    public static final String AGREEMENT_REJECTED_VAL = "rejected";

    private static final String DB_NAME = "TOVRINAgreementDB";
    private static final int DB_VERSION = 1;
    private static final String TABLE_NAME = "TOVRINAgreementDBTable";
    private static final String KEY_ID = "_id";
    private static final String KEY_NAME = "name";
    private static final String KEY_VALUE = "value";

    public AgreementDBHelper(Context context) {
        super(context, DB_NAME, null, DB_VERSION);
    }

    @Override
    public void onCreate(SQLiteDatabase db) {
        db.execSQL("CREATE TABLE " + TABLE_NAME + " (" + KEY_ID + " INTEGER PRIMARY KEY, "
                + KEY_NAME + " TEXT, " + KEY_VALUE + " TEXT)");
        ContentValues row = new ContentValues();
        row.put(KEY_NAME, AGREEMENT_KEY);
        row.put(KEY_VALUE, AGREEMENT_REJECTED_VAL);
        db.insertOrThrow(TABLE_NAME, null, row);
    }

    @Override
    public void onUpgrade(SQLiteDatabase db, int oldVersion, int newVersion) {}

    /** The value of the first row of that name, or the empty text. */
    public String getValueByName(String name) {
        String[] columns = {KEY_ID, KEY_NAME, KEY_VALUE};
        try (Cursor rows = getReadableDatabase()
                .query(TABLE_NAME, columns, KEY_NAME + " = ?", new String[] {name}, null, null, null)) {
            return rows.moveToFirst() ? rows.getString(rows.getColumnIndexOrThrow(KEY_VALUE)) : "";
        }
    }

    /** Whether a row was changed; none is added. */
    public boolean updateValueByName(String name, String value) {
        ContentValues change = new ContentValues();
        change.put(KEY_VALUE, value);
        return getWritableDatabase().update(TABLE_NAME, change, KEY_NAME + " = ?", new String[] {name}) > 0;
    }
}
