#include "demo/Card.h"
#include "gui/WindowTest.h"
#include "logbook/DialogLogbook.h"
#include "logbook/FlightListModel.h"
#include "logbook/Logbook.h"
#include "logbook/TrendLayout.h"
#include "logbook/WidgetTrend.h"
#include "widgets/EmptyPlace.h"

using namespace TARN;

/// The logbook, used through its window.
class TestLogbookWindow : public WindowTest
{
    Q_OBJECT

private:
    static DialogLogbook& logbook()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<DialogLogbook*>(top)) {
                return *found;
            }
        }
        qFatal("there is no logbook");
    }
    template <typename T>
    static T* in(const char* name)
    {
        return logbook().findChild<T*>(name);
    }
    static QTableView* flights() { return in<QTableView>("flights"); }
    static QString message()
    {
        return in<QLabel>("message")->toolTip() + in<QLabel>("message")->text();
    }

    void show()
    {
        run(ActionType::Logbook);
        settle();
    }
    static void press(const char* name, const QString& text)
    {
        for (auto* button : in<QWidget>(name)->findChildren<QPushButton*>()) {
            if (QString(button->text()).remove('&') == text) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
        settle();
    }
    static void clickFlight(int row, bool twice = false, Qt::KeyboardModifiers held = {})
    {
        const QPoint place = flights()->visualRect(flights()->model()->index(row, 0)).center();
        QTest::mouseClick(flights()->viewport(), Qt::LeftButton, held, place);
        if (twice) {
            QTest::mouseDClick(flights()->viewport(), Qt::LeftButton, held, place);
        }
        settle();
    }
    static void removeFirst()
    {
        logbook().activateWindow(); // nobody does after a question where windows are not managed
        QVERIFY(QTest::qWaitForWindowActive(&logbook()));
        clickFlight(0);
        QTest::keyClick(flights(), Qt::Key_Delete);
        settle();
    }

    static QDate dayOf(const std::shared_ptr<const Flight>& flight)
    {
        return flight != nullptr ? flight->info().dateTime.date() : QDate();
    }
    static QString cell(int row, int column)
    {
        return flights()->model()->index(row, column).data().toString();
    }

    /// Cards of the same engine, a week after the other.
    void makeFleet(int count)
    {
        for (int k = 2; k < 2 + count; ++k) {
            Demo::CardOptions card;
            card.folder = path(QString("fleet/%1").arg(k)).toStdString();
            card.minutes = 2;
            card.files = 1;
            card.seed = static_cast<std::uint64_t>(k);
            QVERIFY(Demo::writeCard(card).empty());
        }
    }

private Q_SLOTS:
    void addsWhatIsOpened()
    {
        start();
        open({0});
        QVERIFY(!QFile::exists(path("ORNA/Logbook.sqlite"))); // nobody asked for it
        show();
        QVERIFY(in<QWidget>("question")->isVisible());
        QCOMPARE(flights()->model()->rowCount(), 0);
        press("question", "Yes, Add Them");
        QVERIFY(!in<QWidget>("question")->isVisible());
        open({1});
        QVERIFY2(said().endsWith("Added to the logbook."), qPrintable(said()));
        open({0, 1}); // the same flight
        QVERIFY2(!said().contains("logbook"), qPrintable(said()));
        logbook().close();
        show();
        QVERIFY(!in<QWidget>("question")->isVisible());
        QCOMPARE(flights()->model()->rowCount(), 1);
        QCOMPARE(cell(0, 0), "2026-05-16 07:12");
        QCOMPARE(cell(0, 1), "0:09:59"); // of both files

        run(ActionType::Preferences);
        auto* box = find<QCheckBox>("addsOpened");
        QVERIFY(box->isChecked());
        box->click();
        auto* url = find<QLineEdit>("logbookUrl");
        type(url, "postgresql://u:secret@127.0.0.1:1/d");
        Q_EMIT url->editingFinished();
        QCOMPARE(url->text(), "postgresql://u@127.0.0.1:1/d");
        QVERIFY(!read("ORNA/ORNA.ini").contains("secret"));
        logbook().close();
        show();
        QTRY_VERIFY2(message().contains("127.0.0.1"), qPrintable(message()));
        // Nobody takes what another logbook held for what is in this one.
        QCOMPARE(flights()->model()->rowCount(), 0);
        QVERIFY(flights()->findChild<EmptyPlace*>()->text().contains("127.0.0.1"));
        url->clear();
        Q_EMIT url->editingFinished();
        QTRY_COMPARE(flights()->model()->rowCount(), 1);
        QCOMPARE(message(), "");
    }

    /// What becomes part of it elsewhere is shown, and is not added twice at once.
    void followsWhatIsAdded()
    {
        start();
        makeFleet(2);
        show();
        press("question", "Yes, Add Them");
        open({0});
        QCOMPARE(flights()->model()->rowCount(), 1);
        answers().files = {path("fleet"), path("card")};
        QTest::mouseClick(in<QPushButton>("addFolder"), Qt::LeftButton);
        QTest::mouseClick(in<QPushButton>("addFolder"), Qt::LeftButton);
        QVERIFY2(message().startsWith("Flights are being added"), qPrintable(message()));
        QCOMPARE(answers().files.size(), 1);
        settle();
        QVERIFY2(message().startsWith("Added: 2, known already: 0"), qPrintable(message()));
        QCOMPARE(flights()->model()->rowCount(), 3);
    }

    /// Whatever engines and parameters are called.
    void names()
    {
        const QString engine = "%2 <b>E</b> '\"" + QString(300, 'x');
        {
            Logbook logbook("", SqlConnection::Create);
            for (int k = 0; k < 3; ++k) {
                FlightEntry entry;
                entry.head.aircraft = engine;
                entry.head.flight = QString::number(k);
                entry.head.startSource = "none";
                entry.head.stopTime = k > 0 ? 1e300 : 61.0;
                entry.recordings.push_back({path("<i>gone.CAN"), 0, 0, 0, 0, {}});
                for (const QString& name : {QString("P%4 <b>"), QString(200, 'y')}) {
                    KeptStatistics statistics;
                    statistics.isSteady = true;
                    statistics.place = static_cast<int>(entry.statistics.size());
                    statistics.device = "D%5";
                    statistics.parameter = name;
                    statistics.unit = "%";
                    statistics.found.samples = 2;
                    statistics.found.timeMean = 5.0;
                    entry.statistics.push_back(statistics);
                }
                QVERIFY(logbook.add(entry));
            }
        }
        start();
        show();
        const int width = logbook().width();
        QCOMPARE(cell(0, FlightListModel::DurationColumn), "277777:46:40");
        QCOMPARE(cell(2, FlightListModel::DurationColumn), "0:01:01");
        for (const char* name : {"trendSummary", "trendTitle", "message"}) {
            QCOMPARE(in<QLabel>(name)->textFormat(), Qt::PlainText);
        }
        QVERIFY2(in<QLabel>("trendSummary")->text().startsWith("Engine " + engine + ":"),
                 qPrintable(in<QLabel>("trendSummary")->text()));
        QCOMPARE(in<QLabel>("trendTitle")->text(),
                 "D%5/P%4 <b> [%], Time mean when steady: 0 of 3 flights leave the band");
        QTest::keyClick(in<QTableView>("parameterTrends"), Qt::Key_Down);
        QCOMPARE(logbook().width(), width);
        QVERIFY(in<QComboBox>("engine")->width() < width / 2);
        in<QLineEdit>("filter")->setText("<a href=\"add\">x</a> <img src='x'>");
        QVERIFY(flights()->findChild<EmptyPlace*>()->QLabel::text().contains("&lt;img"));
        in<QLineEdit>("filter")->clear();

        // Another button of the mouse chooses, too.
        answers().buttons = {"Cancel", "Cancel", "Remove"};
        const auto place = [](int row) {
            return flights()->visualRect(flights()->model()->index(row, 0)).center();
        };
        QTest::mouseClick(flights()->viewport(), Qt::RightButton, {}, place(2));
        QTest::keyClick(flights(), Qt::Key_Enter);
        settle();
        QVERIFY2(answers().said.value(0).contains("The files <i>gone"),
                 qPrintable(answers().said.join('\n')));
        logbook().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&logbook()));
        QTest::keyClick(flights(), Qt::Key_Delete);
        QVERIFY2(answers().said.last().contains("-, 0:01:01, " + engine),
                 qPrintable(answers().said.last()));
    }

    void goesToFlights()
    {
        start();
        makeFleet(7);
        show();
        press("question", "No");
        answers().files = {path("fleet")};
        QTest::mouseClick(in<QPushButton>("addFolder"), Qt::LeftButton);
        settle();
        QVERIFY2(message().startsWith("Added: 7, known already: 0"), qPrintable(message()));
        QCOMPARE(flights()->model()->rowCount(), 7);
        QCOMPARE(cell(0, 0), "2026-07-04 07:12");

        clickFlight(1, true);
        QTRY_COMPARE(dayOf(session().flight()), QDate(2026, 6, 27));
        QVERIFY(session().reference().flight() == nullptr);
        clickFlight(2, true, Qt::ShiftModifier);
        QTRY_COMPARE(dayOf(session().reference().flight()), QDate(2026, 6, 20));

        // A place in the trend is a flight, too.
        auto* trend = in<WidgetTrend>("trend");
        in<QComboBox>("figure")->setCurrentIndex(1);
        Q_EMIT in<QComboBox>("figure")->activated(1);
        settle();
        QTest::mouseClick(trend, Qt::LeftButton, {}, {trend->width() - 30, trend->height() / 2});
        settle();
        QTRY_COMPARE(dayOf(session().flight()), QDate(2026, 7, 4));
        QTest::keyClick(trend, Qt::Key_Home);
        QTest::keyClick(trend, Qt::Key_Right);
        QCOMPARE(rowOf(flights()), 5);
        QTest::keyClick(trend, Qt::Key_Return);
        settle();
        QTRY_COMPARE(dayOf(session().flight()), QDate(2026, 5, 30));
    }

    /// The archive was moved, a card was used again.
    void looksForRecordings()
    {
        start();
        makeFleet(2);
        show();
        answers().files = {path("fleet")};
        QTest::mouseClick(in<QPushButton>("addFolder"), Qt::LeftButton);
        settle();
        QVERIFY(QDir().rename(path("fleet"), path("archive")));
        answers().buttons = {"Cancel"};
        clickFlight(0, true);
        QCOMPARE(message(), "The files LOG_0001.CAN were not found.");
        answers().buttons = {"Choose Folder...", "Choose Folder..."};
        answers().files = {path("card"), path("archive")}; // the first holds another flight
        clickFlight(0, true);
        QTRY_COMPARE(dayOf(session().flight()), QDate(2026, 5, 30));
        QVERIFY2(answers().said.filter("they hold another flight").size() == 1,
                 qPrintable(answers().said.join('\n')));
    }

    void maintenanceAndRemoval()
    {
        start();
        makeFleet(2);
        show();
        answers().files = {path("fleet")};
        QTest::mouseClick(in<QPushButton>("addFolder"), Qt::LeftButton);
        settle();
        answers().atDialog = [](QDialog& dialog) {
            type(dialog.findChild<QLineEdit*>("note"), "Cylinder 6 <b>");
        };
        QTest::mouseClick(in<QPushButton>("maintenance"), Qt::LeftButton);
        settle();
        const auto notes =
            Logbook("", SqlConnection::Refuse).marks(cell(0, FlightListModel::EngineColumn));
        QCOMPARE(notes.size(), std::size_t(1));
        QCOMPARE(notes.front().note, "Cylinder 6 <b>");
        QCOMPARE(dateWords(notes.front().date), "2026-05-30 07:12");
        answers().buttons = {"Cancel", "Remove"};
        removeFirst();
        QCOMPARE(flights()->model()->rowCount(), 2);
        removeFirst();
        QCOMPARE(flights()->model()->rowCount(), 1);
        QCOMPARE(cell(0, 0), "2026-05-23 07:12");
        QCOMPARE(rowOf(flights()), 0);
        answers().buttons = {"Remove"};
        removeFirst();
        QCOMPARE(flights()->model()->rowCount(), 0);
        QCOMPARE(in<QLabel>("trendTitle")->text(), "");
    }
};

QTEST_MAIN(TestLogbookWindow)
#include "tst_logbook_window.moc"
