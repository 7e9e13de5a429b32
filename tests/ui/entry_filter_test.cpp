#include "entry_filter.h"

#include <QTest>

using vantor::ui::FilteredKey;
using vantor::ui::FilterEntryKey;

class EntryFilterTest : public QObject {
    Q_OBJECT

  private slots:
    void HandsOnEachTypedCharacter_data();
    void HandsOnEachTypedCharacter();
    void AcceptsExactlyTwelveCodesOverAllUtf16Units();
};

void EntryFilterTest::HandsOnEachTypedCharacter_data() {
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("handedOn");
    QTest::addColumn<bool>("calculate");

    //                                   typed    handed on  calculate
    QTest::newRow("digit 0") << 0x30 << 0x30 << false;
    QTest::newRow("digit 9") << 0x39 << 0x39 << false;
    QTest::newRow("point") << 0x2E << 0x2E << false;
    QTest::newRow("backspace") << 0x08 << 0x08 << false;
    QTest::newRow("comma to point") << 0x2C << 0x2E << false;
    QTest::newRow("enter calculates") << 0x0D << 0x00 << true;
    QTest::newRow("escape") << 0x1B << 0x00 << false;
    QTest::newRow("no character") << 0x00 << 0x00 << false;
    QTest::newRow("ctrl+a") << 0x01 << 0x00 << false;
    QTest::newRow("ctrl+c") << 0x03 << 0x00 << false;
    QTest::newRow("ctrl+v") << 0x16 << 0x00 << false;
    QTest::newRow("ctrl+x") << 0x18 << 0x00 << false;
    QTest::newRow("ctrl+z") << 0x1A << 0x00 << false;
    QTest::newRow("line feed") << 0x0A << 0x00 << false;
    QTest::newRow("tab") << 0x09 << 0x00 << false;
    QTest::newRow("blank") << 0x20 << 0x00 << false;
    QTest::newRow("plus") << 0x2B << 0x00 << false;
    QTest::newRow("minus") << 0x2D << 0x00 << false;
    QTest::newRow("slash") << 0x2F << 0x00 << false;
    QTest::newRow("colon") << 0x3A << 0x00 << false;
    QTest::newRow("e") << 0x65 << 0x00 << false;
    QTest::newRow("E") << 0x45 << 0x00 << false;
    QTest::newRow("delete char") << 0x7F << 0x00 << false;
    QTest::newRow("e acute") << 0xE9 << 0x00 << false;
    QTest::newRow("y diaeresis") << 0xFF << 0x00 << false;
    QTest::newRow("euro") << 0x20AC << 0x00 << false;
    QTest::newRow("fullwidth digit") << 0xFF11 << 0x00 << false;
    QTest::newRow("high surrogate") << 0xD83D << 0x00 << false;
    QTest::newRow("low surrogate") << 0xDE00 << 0x00 << false;
    // Codes above 255 whose low byte is an accepted code are still dropped.
    QTest::newRow("0x0130 (low '0')") << 0x0130 << 0x00 << false;
    QTest::newRow("0x012C (low ',')") << 0x012C << 0x00 << false;
    QTest::newRow("0x010D (low CR)") << 0x010D << 0x00 << false;
}

void EntryFilterTest::HandsOnEachTypedCharacter() {
    QFETCH(int, typed);
    QFETCH(int, handedOn);
    QFETCH(bool, calculate);

    const FilteredKey result = FilterEntryKey(char16_t(typed));
    QCOMPARE(int(result.code), handedOn);
    QCOMPARE(result.calculate, calculate);
}

void EntryFilterTest::AcceptsExactlyTwelveCodesOverAllUtf16Units() {
    for (int unit = 0; unit <= 0xFFFF; ++unit) {
        const FilteredKey result = FilterEntryKey(char16_t(unit));
        const bool accepted = unit == 8 || unit == '.' || (unit >= '0' && unit <= '9');
        const int expected = accepted ? unit : (unit == ',' ? '.' : 0);
        if (int(result.code) != expected || result.calculate != (unit == 13)) {
            QFAIL(qPrintable(QStringLiteral("code 0x%1 -> 0x%2, calculate %3")
                                 .arg(unit, 4, 16, QLatin1Char('0'))
                                 .arg(int(result.code), 4, 16, QLatin1Char('0'))
                                 .arg(result.calculate)));
        }
    }
}

QTEST_APPLESS_MAIN(EntryFilterTest)
#include "entry_filter_test.moc"
