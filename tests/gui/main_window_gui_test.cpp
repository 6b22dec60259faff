// SPDX-License-Identifier: MIT
// The main window: start-up, commands, menus, the Files menu with the
// requirement file, the parameter log at close, help and about.
#include <sys/stat.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "app/about_box.h"
#include "app/analysis_form_widget.h"
#include "app/data_table_form.h"
#include "app/graph_windows.h"
#include "app/graphics_form.h"
#include "app/help_window.h"
#include "app/material_select_window.h"
#include "app/params_window.h"
#include "app/reqt_window.h"
#include "design/params_log.h"
#include "forms/file_menu.h"
#include "forms/help_text.h"
#include "forms/workbench.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"
#include "velquor_version.h"

namespace velquor {

using testing::AppFixture;

namespace {

// Titles are compared with their mnemonic mark, as in "&Files". The result is null when no title
// matches, and also when the matching entry has no menu of its own.
QMenu* topMenu(QMainWindow& window, const QString& title) {
  for (QAction* action : window.menuBar()->actions()) {
    if (action->text() == title) return action->menu();
  }
  return nullptr;
}

// Looks through the direct entries of one menu and does not go down into submenus. Callers use the
// result at once, so a text that no longer matches exactly ends the run in a null pointer.
QAction* menuItem(QMainWindow& window, const QString& menu, const QString& item) {
  QMenu* m = topMenu(window, menu);
  if (m == nullptr) return nullptr;
  for (QAction* action : m->actions()) {
    if (action->text() == item) return action;
  }
  return nullptr;
}

// An unreadable file gives an empty string, which the checks on its contents then fail.
QString readFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// Accepts the requirement of the sample DC-biased choke on the requirements screen.
void acceptSampleRequirement(AppFixture& app) {
  app.window->setApplication(Application::DcBiased);
  TReqtForm* form = app.window->reqtForm();
  // One text per requirement field, in the order of param(k). There are eleven, so
  // kRequirementFieldCount must not grow beyond that without a new entry here.
  const char* texts[] = {"470", "0", "10", "", "", "12", "5", "100", "25", "2", "1"};
  for (int k = 0; k < kRequirementFieldCount; ++k) {
    // Fields the application does not use are hidden and keep their values. isVisible() is also
    // false while the form itself is hidden, so the texts arrive only when the form is on screen.
    if (form->param(k)->isVisible()) form->param(k)->setText(texts[k]);
  }
  // Accepting the requirement also runs the design, which fills and shows the data table.
  form->Button_OKClick();
}

}  // namespace

// Exercises the main window as a user would and checks the windows, files and messages that
// follow. Each test starts a fresh AppFixture, which supplies the main window, a folder for its
// files, scripted dialog answers and the recorded messages. Commands go in through buttons, menu
// entries, keys or the command methods; results are read from the child windows and from the
// workbench, which holds the state those windows share. Tests that count messages clear them
// first, and tests that save queue the dialog's answer before giving the command.
class MainWindowGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void startUpTitlesMenusAndGeometry() {
    AppFixture app;
    TZelkor2013Main& w = *app.window;
    QCOMPARE(QApplication::applicationName().isEmpty(), false);
    QCOMPARE(w.windowTitle(), QString("Zelkor2013Main"));
    QCOMPARE(w.findChild<QLabel*>("TitleLabel")->text(), QString("Kandrix Zelkor Powder Cores"));
    QCOMPARE(w.findChild<QLabel*>("Title2Labl")->text(), QString("VELQUOR"));
    QCOMPARE(w.findChild<QLabel*>("versDateLabel")->text(), QString::fromUtf8(kVersionDateText));
    QVERIFY(w.findChild<QLabel*>("SubTitleLabel")->text().contains('\n'));
    QStringList menus;
    for (QAction* action : w.menuBar()->actions()) menus << action->text();
    // Compares order and mnemonics together, since the actions are listed as they stand in the
    // menu bar.
    QCOMPARE(menus, QStringList({"&Files", "&Edit", "&References", "Automatic &Designs", "Core &Selection",
                                 "Da&ta Display", "&Parameters", "&Help"}));
    QStringList files;
    for (QAction* action : topMenu(w, "&Files")->actions()) files << action->text();
    // Print Preview, Open Recent, a separator and Exit follow the commands.
    QCOMPARE(files.size(), kFileMenuItemCount + 4);
    QCOMPARE(files[kFileMenuItemCount], QString("Print Pre&view"));
    QCOMPARE(files.back(), QString("E&xit"));
    QCOMPARE(files.front(), QString("New"));
    QCOMPARE(files[6], QString("Save Requirement TO File"));
    QCOMPARE(menuItem(w, "&Files", "Save Requirement TO File")->statusTip(),
             QString("Saves Requirement for Reference or for Re-Load.  (Appends to an exixting file)."));
    // A fresh start has the toroid ticked, and the two shapes exclude each other.
    QVERIFY(menuItem(w, "Core &Selection", "Toroid")->isChecked());
    QVERIFY(!menuItem(w, "Core &Selection", "E-Core")->isChecked());
    auto* dc = w.findChild<QPushButton*>("DCBiasedButton");
    QCOMPARE(dc->text(), QString("DC &Biased"));
    QCOMPARE(dc->toolTip(), QString("Design of DC Biased Filter Inductors"));
    QCOMPARE(w.findChild<QPushButton*>("ResonantButton")->toolTip(),
             QString("Design of  Resonant Converter Inductors"));
    QCOMPARE(w.findChild<QPushButton*>("CatalogListingsButton")->text(), QString("Catalog Listings "));
    QVERIFY(w.findChild<QPushButton*>("AnalysisButton")->isEnabled());

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(w.pos(), QPoint(screen.width() / 4, screen.height() / 20));
    // The casts cut the fraction: a 1366 x 768 screen gives 683 x 537, from 683.0 and 537.6.
    QCOMPARE(w.size(),
             QSize(static_cast<int>(0.5 * screen.width()), static_cast<int>(0.7 * screen.height())));
    const QRect help = app.window->help()->geometry();
    QCOMPARE(help.size(),
             QSize(static_cast<int>(0.6 * screen.width()), static_cast<int>(0.68 * screen.height())));
    if (screen.size() == QSize(800, 800)) {
      // Written-out numbers check the result apart from the formulas above: 800 / 4, 800 / 20,
      // then half and seven tenths of 800.
      QCOMPARE(w.pos(), QPoint(200, 40));
      QCOMPARE(w.size(), QSize(400, 560));
      QCOMPARE(help.size(), QSize(480, 544));
    } else {
      qWarning("no window size worked out for a %d x %d screen", screen.width(), screen.height());
    }
  }

  // Each design type can be reached by a button and by a menu entry; both must open the
  // requirements screen with the same application.
  void everyDesignCommandOpensTheRequirements() {
    struct Command {
      const char* button;
      const char* menuItem;
      Application code;
    };
    const Command commands[] = {{"DCBiasedButton", "DC Biased", Application::DcBiased},
                                {"CtrlSwingButton", "Controlled Swing", Application::ControlledSwing},
                                {"PfcBoostButton", "PFC Boost", Application::PfcBoost},
                                {"AcInductorButton", "AC Inductors", Application::AcInductor},
                                {"ResonantButton", "Resonant", Application::Resonant}};
    AppFixture app;
    TZelkor2013Main& w = *app.window;
    // Chosen before the loop to show that the shape set in the menu carries over into each
    // requirements screen opened later.
    menuItem(w, "Core &Selection", "E-Core")->trigger();
    QVERIFY(menuItem(w, "Core &Selection", "E-Core")->isChecked());
    QVERIFY(!menuItem(w, "Core &Selection", "Toroid")->isChecked());
    for (const Command& c : commands) {
      // Hidden first, so that the visible screen below is the work of this click.
      w.reqtForm()->hide();
      QTest::mouseClick(w.findChild<QPushButton*>(c.button), Qt::LeftButton);
      QVERIFY(w.reqtForm()->isVisible());
      QCOMPARE(w.workbench().requirements.application(), c.code);
      QCOMPARE(w.workbench().requirements.shape(), CoreShape::ECore);
      QCOMPARE(w.reqtForm()->findChild<QComboBox*>("ShapeBox")->currentText(), QString("E-CORE"));
      QCOMPARE(w.reqtForm()->findChild<QLabel*>("TitleLabel")->text(), QString(applicationTitle(c.code)));

      w.reqtForm()->hide();
      // Puts the application back to DC biased, so that for the other types the code found
      // afterwards must come from the menu entry.
      w.setApplication(Application::DcBiased);
      menuItem(w, "Automatic &Designs", c.menuItem)->trigger();
      QVERIFY(w.reqtForm()->isVisible());
      QCOMPARE(w.workbench().requirements.application(), c.code);
      // The main window keeps its own record of the application, which has to agree with the one
      // in the requirements.
      QCOMPARE(w.state().application, c.code);
    }
  }

  void coreSelectionMenuShowsTheRequirementsShape() {
    AppFixture app;
    TZelkor2013Main& w = *app.window;
    w.setApplication(Application::DcBiased);
    // Index 1 is the E-core. The change is made on the requirements screen, behind the main
    // window's back.
    w.reqtForm()->findChild<QComboBox*>("ShapeBox")->setCurrentIndex(1);
    QVERIFY(w.toroidItem()->isChecked());  // not yet: the menu syncs when it opens
    // Sends the signal Qt gives when a menu is about to open, without putting a popup on the
    // screen.
    emit w.coreSelectionMenu()->aboutToShow();
    QVERIFY(w.eCoreItem()->isChecked());
    QVERIFY(!w.toroidItem()->isChecked());
    QCOMPARE(w.state().coreShape, CoreShape::ECore);
    // The other direction needs no delay: the menu entry changes the requirements and the shape
    // box at once.
    w.toroidItem()->trigger();
    QCOMPARE(w.workbench().requirements.shape(), CoreShape::Toroid);
    QCOMPARE(w.reqtForm()->findChild<QComboBox*>("ShapeBox")->currentText(), QString("TOROID"));
  }

  void aDesignByKeyboardAlone() {
    AppFixture app;
    TZelkor2013Main& w = *app.window;
    // Keyboard focus exists only in an active window, so the window must be active before the
    // focus is asked for.
    QVERIFY(testing::showActive(&w));
    // The focus starts on the first button, "DC &Biased"; Space presses it.
    // (Its mnemonic Alt+B clicks it too, but as an animated click, later.)
    QCOMPARE(QApplication::focusWidget(), w.findChild<QPushButton*>("DCBiasedButton"));
    // With no target given, the key goes to the widget that has the focus, so the test follows the
    // real focus from window to window. The cast picks the QWidget overload, because a bare null
    // would also fit the QWindow one.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
    QVERIFY(w.reqtForm()->isVisible());
    // The new window becomes active through the event loop, so its focus is not settled until this
    // wait is over.
    QVERIFY(QTest::qWaitForWindowActive(w.reqtForm()));
    // Each value, then Enter; the digits between two Enter presses keep the
    // count at one, so only the last two Enter presses start the design.
    // Param1 keeps its 0.00 and is left with Down, which resets the count.
    const struct {
      const char* keys;
      int field;
      Qt::Key next;
    } steps[] = {{"100", 0, Qt::Key_Return}, {"", 1, Qt::Key_Down},    {"10", 2, Qt::Key_Return},
                 {"12", 5, Qt::Key_Return},  {"5", 6, Qt::Key_Return}, {"100", 7, Qt::Key_Return}};
    for (const auto& step : steps) {
      QLineEdit* field = w.reqtForm()->param(step.field);
      // The jump from field 2 to field 5 shows that Enter passes over the fields this application
      // does not use.
      QCOMPARE(QApplication::focusWidget(), field);
      // An empty entry leaves the field's value as it is and tests only the key that moves on.
      if (*step.keys != '\0') {
        QTest::keyClicks(nullptr, step.keys);
        // Equality, not just a matching end, shows that typing replaces the value already in the
        // field.
        QCOMPARE(field->text(), QString(step.keys));
      }
      QTest::keyClick(static_cast<QWidget*>(nullptr), step.next);
    }
    QCOMPARE(QApplication::focusWidget(), w.reqtForm()->param(8));
    // The Enter on field 7 was the first of the final pair and must not have started anything yet.
    QCOMPARE(w.workbench().table.result.hasResults, std::uint8_t{0});
    // Second Enter in a row, with no digits typed since the last: this one runs the design.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    QCOMPARE(w.workbench().table.result.hasResults, std::uint8_t{1});
    QCOMPARE(w.workbench().lastSearch.count, 40);
    QVERIFY(w.dataTable()->isVisible());
    QCOMPARE(w.workbench().table.result.rowCount, 41);  // forty cores and the end row
  }

  // Follows a setting from the screen to the log and back: OK stores it, closing the main window
  // writes the log, and the restart reads it in.
  void closingWritesTheLogAndTheNextStartReadsIt() {
    AppFixture app;
    app.window->parametersCommand();
    TParamsForm* params = app.window->paramsForm();
    QVERIFY(params->isVisible());
    // Index 0 is metric, which the log writes as MET; index 2 of the gauge box is SWG.
    params->findChild<QComboBox*>("UnitsBox")->setCurrentIndex(0);
    params->findChild<QComboBox*>("GaugeBox")->setCurrentIndex(2);
    QTest::mouseClick(params->findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
    QVERIFY(!params->isVisible());
    // close() is true only if the window accepts closing; the log must exist by the time it
    // returns.
    QVERIFY(app.window->close());
    const QString log = readFile(app.folder.filePath(kParamsLogWriteName));
    QVERIFY(log.startsWith("Parameter settings record \nProduced by KANDRIX Velquor \n"));
    QVERIFY(log.contains("Units: MET, Wire: SWG,"));
    // The log holds six settings entries, though the screen changed just one set of parameters.
    QCOMPARE(log.count("Units:"), 6);

    // The new main window uses the same folder, which is how it finds the log just written.
    app.restart();
    QCOMPARE(app.window->workbench().params.units, kUnitsMetric);
    QCOMPARE(app.window->workbench().params.gaugeStd, std::uint8_t{2});
    // No message means that the log was read without complaint.
    QVERIFY(app.messages.messages().empty());
  }

  // Saving twice to one file must give one heading followed by two entries.
  void requirementFileWrittenTwice() {
    AppFixture app;
    acceptSampleRequirement(app);
    // Drops what accepting the requirement may have said, so that the counts below belong to the
    // two saves.
    app.messages.clear();
    const QString path = app.folder.filePath("choke.REQ");
    // One answer per save, both with the same path, so the second save meets a file that is no
    // longer empty.
    app.dialogs.answers = {path.toStdString(), path.toStdString()};
    QAction* save = menuItem(*app.window, "&Files", "Save Requirement TO File");
    save->trigger();
    save->trigger();
    QCOMPARE(app.dialogs.asked.size(), std::size_t{2});
    QCOMPARE(app.dialogs.asked[0].title, std::string("SAVE REQUIREMENTS ONLY"));
    QCOMPARE(app.dialogs.asked[0].filter,
             std::string("Requirement files (*.req)|*.REQ|Ascii files (*.asc)|*.ASC|All Files (*.*)|*.*"));
    QCOMPARE(app.dialogs.asked[0].initialName, std::string("KANDRIX_REQTS.REQ"));
    QCOMPARE(app.messages.messages().size(), std::size_t{2});
    // The extra parentheses keep the commas inside the braces from being taken as macro arguments.
    QCOMPARE(app.messages.messages()[0],
             (RecordedMessage{"Requirements Will Be Saved to File:", path.toStdString()}));

    const QString text = readFile(path);
    // Weekday, month, day, time and year; a day below ten has a blank in place of its first digit,
    // which the [ 0-9] allows.
    const QString date = R"([A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\d \d\d:\d\d:\d\d \d{4})";
    // In the raw strings \n is the pattern's own escape, while the plain strings below contain
    // real line breaks; both match the same character. The inductance text is left open, as it is
    // not the subject here.
    const QString entry =
        R"(\n)" + date +
        R"( \nDC BIASED, L1: [^\n]+ \n    Shape: T, Stack: 2, Windg: Full, Strands: 1 \n \n)";
    // The anchors at both ends make the pattern cover the whole file, so a stray line or a third
    // entry fails the match.
    const QRegularExpression whole(
        "^    List of Requirements for Various Inductor Designs\n"
        "    Produced by KANDRIX Velquor       " +
        date + "\n\n\n" + entry + entry + "$");
    QVERIFY2(whole.match(text).hasMatch(), qPrintable(text));
    QCOMPARE(text.count("List of Requirements"), 1);
  }

  void aPipeAsTheParameterLogIsNamedAndNeverWaitedOn() {
    AppFixture app;
    const QString log = app.folder.filePath("ZelkorDesignParams.log");
    // The pipe takes the log's place before the restart, because the log is read at start-up.
    // Opening a pipe for reading blocks until something opens it for writing, and nothing here
    // does.
    QVERIFY(::mkfifo(log.toLocal8Bit().constData(), 0600) == 0);
    app.messages.clear();
    app.restart();  // would wait forever on the pipe if it were opened as a file
    // The list is compared as a whole: one message, naming the full path, and nothing else.
    QCOMPARE(
        app.messages.messages(),
        (std::vector<RecordedMessage>{{"PARAMETER LOG", "The parameter log " + log.toStdString() +
                                                            " cannot be read: it is a pipe, not a file."}}));
  }

  void savingBeforeAnyAcceptedRequirementSaysThereIsNothingToSave() {
    AppFixture app;
    // Queued although no dialog should come: were one shown, it would get a valid path and the
    // file check at the end would catch the result.
    app.dialogs.answers = {app.folder.filePath("early.REQ").toStdString()};
    app.window->saveRequirementCommand();
    // The check for an accepted requirement therefore comes before the dialog, not after a name
    // was chosen.
    QVERIFY(app.dialogs.asked.empty());  // no file is asked for
    QCOMPARE(app.messages.messages(),
             (std::vector<RecordedMessage>{{"SAVE REQUIREMENTS ONLY",
                                            "No requirement has been accepted yet: there is nothing to save. "
                                            "Press OK on a requirements screen first."}}));
    QVERIFY(!QFile::exists(app.folder.filePath("early.REQ")));
  }

  // A file that already has contents keeps them and gets the entry without the heading.
  void requirementFileOfAnotherProgramIsAppendedTo() {
    AppFixture app;
    acceptSampleRequirement(app);
    const QString path = app.folder.filePath("notes.txt");
    {
      // The inner block ends the QFile's life, which writes out and closes the file before the
      // save command opens it.
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("my own notes\n");
    }
    app.dialogs.answers = {path.toStdString()};
    app.window->saveRequirementCommand();
    const QString text = readFile(path);
    // The first line break is the file's own; the second begins the new entry, so a blank line
    // parts the two.
    QVERIFY(text.startsWith("my own notes\n\n"));
    QVERIFY(!text.contains("List of Requirements"));
    QVERIFY(text.contains("DC BIASED, L1: "));
  }

  void requirementFileThatCannotBeOpenedIsNamed() {
    AppFixture app;
    acceptSampleRequirement(app);
    app.messages.clear();
    // The folder in this path does not exist, so the file can neither be opened nor created.
    const std::string path = app.folder.filePath("no-such-folder/choke.REQ").toStdString();
    app.dialogs.answers = {path};
    app.window->saveRequirementCommand();
    // The first message announces the save, as it does for a good file; the error follows as the
    // second.
    QCOMPARE(app.messages.messages().size(), std::size_t{2});
    QCOMPARE(app.messages.messages()[1].caption, std::string("REQUIREMENT FILE ERROR"));
    // The user must be told which file failed, so the path is looked for in the text while the
    // wording around it stays free.
    QVERIFY(app.messages.messages()[1].text.find(path) != std::string::npos);

    app.messages.clear();
    app.dialogs.answers = {""};  // the dialog cancelled: no message, no file
    app.window->saveRequirementCommand();
    QVERIFY(app.messages.messages().empty());
  }

  // The help window has two pages, each with its own text box, and shows one at a time under a
  // common heading. The test switches between them, follows the contents list, and ends with the
  // about box.
  void helpPagesAndAbout() {
    AppFixture app;
    THelp* help = app.window->help();
    QCOMPARE(help->windowTitle(), QString("KANDRIX HELP"));
    QTest::mouseClick(app.window->findChild<QPushButton*>("GettingStartedButton"), Qt::LeftButton);
    QVERIFY(help->isVisible());
    QVERIFY(help->memo1()->isVisible());
    QVERIFY(!help->memo2()->isVisible());
    QCOMPARE(help->label1()->text(), QString("GETTING STARTED"));
    QCOMPARE(help->memo1()->width(), 640);
    for (const char* heading : {"AUTOMATIC DESIGNS:", "ANALYSIS:", "REFERENCE DATA:"})
      QVERIFY(help->memo1()->toPlainText().contains(heading));

    // Scrolled down on the topics page, the next opening starts at the first line.
    menuItem(*app.window, "&Help", "Help Topics")->trigger();
    // Moves the cursor off the start; without this the position 0 checked later would prove
    // nothing.
    help->memo2()->moveCursor(QTextCursor::End);
    app.window->gettingStartedCommand();
    menuItem(*app.window, "&Help", "Help Topics")->trigger();
    QVERIFY(!help->memo1()->isVisible());
    QVERIFY(help->memo2()->isVisible());
    QCOMPARE(help->memo2()->textCursor().position(), 0);
    QCOMPARE(help->label1()->text(), QString("HELP TOPICS"));
    QVERIFY(help->memo2()->toPlainText().startsWith("HELP TOPICS"));
    for (const char* heading : {"PROGRAM DESCRIPTION:", "GETTING STARTED:", "MENUS AND BUTTONS:",
                                "DESIGN TYPES AVAILABLE:", "RESONANT INDUCTORS:", "DESIGN PARAMETERS:",
                                "DEFINITIONS:", "Temperature Rise:", "REFERENCES:", "TECHNICAL SUPPORT:"})
      QVERIFY2(help->memo2()->toPlainText().contains(heading), heading);

    // The contents list every topic, each of which the text has; a click goes to it.
    QVERIFY(help->contents()->isVisible());
    QCOMPARE(help->contents()->count(), static_cast<int>(helpContents().size()));
    for (const char* topic : {"SESSIONS AND FILES", "MAS DOCUMENTS", "SWEEPS", "TRADE-OFFS", "CORE SELECTOR",
                              "PRINTING AND EXPORTS", "KEYBOARD SHORTCUTS"}) {
      // An exact match found once rules out both a missing topic and a double entry.
      const QList<QListWidgetItem*> found = help->contents()->findItems(topic, Qt::MatchExactly);
      QVERIFY2(found.size() == 1, topic);
      // A list widget takes its mouse events in the viewport, and visualItemRect gives the item's
      // place in the viewport's coordinates.
      QTest::mouseClick(help->contents()->viewport(), Qt::LeftButton, {},
                        help->contents()->visualItemRect(found.front()).center());
      const QTextBlock block = help->memo2()->textCursor().block();
      // The cursor must land in the heading's own line, which in the text ends with a colon that
      // the list leaves out.
      QCOMPARE(block.text(), QString(topic) + ":");
    }
    QVERIFY(!help->memo2()->toPlainText().contains("    OPTIONS\n"));

    // The about box is modal; OK closes it and the command returns.
    QString caption;
    // Set up before the command, because About does not return while its box is open. The zero
    // timer fires inside the box's own event loop, and the click there lets the trigger below
    // return. The captured caption is still alive then, as this function is waiting in that call.
    QTimer::singleShot(0, [&caption] {
      auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
      // With no about box in front the caption stays empty and the comparison after the command
      // fails.
      if (box == nullptr) return;
      caption = box->windowTitle();
      box->findChild<QPushButton*>("OKButton")->click();
    });
    menuItem(*app.window, "&Help", "About")->trigger();
    QCOMPARE(caption, QString("About This Program"));
    QVERIFY(!app.window->aboutBox()->isVisible());
  }

  void materialGraphsOpenOneWindowPerSelectedFamily() {
    AppFixture app;
    TZelkor2013Main& w = *app.window;
    QMenu* properties = nullptr;
    // The submenu is found by its text, because menuItem() returns the action and not the menu
    // beneath it.
    for (QAction* action : w.coreSelectionMenu()->actions()) {
      if (action->text() == "Materials Properties") properties = action->menu();
    }
    QVERIFY(properties != nullptr);
    // Six entries, one per kind of graph; they are triggered by position below.
    QCOMPARE(properties->actions().size(), 6);
    QCOMPARE(properties->actions()[4]->text(), QString("Core Loss @ 1 kHz"));
    properties->actions()[0]->trigger();
    // The first set of windows is remembered by address, to compare slot by slot after the second
    // command.
    std::array<TGraphicsForm*, kMaterialGraphSlots> first{};
    for (int i = 0; i < kMaterialGraphSlots; ++i) {
      first[static_cast<std::size_t>(i)] = w.graphs()->materialGraph(i);
      QVERIFY(first[static_cast<std::size_t>(i)] != nullptr);
      QVERIFY(first[static_cast<std::size_t>(i)]->isVisible());
    }
    // Only QC left selected: its window is replaced, the others stay as they were.
    w.MaterialSelectionClick();
    TZelkorMaterialSelect* selection = w.materialSelect();
    // Starts from nothing selected, so the single grade ticked next decides the result.
    QTest::mouseClick(selection->findChild<QPushButton*>("SelectNone"), Qt::LeftButton);
    // One grade of QC: its family box follows (a family box alone is no material).
    QTest::mouseClick(selection->gradeBox(2, 0), Qt::LeftButton, {},
                      QPoint(8, selection->gradeBox(2, 0)->height() / 2));
    QTest::mouseClick(selection->findChild<QPushButton*>("OK"), Qt::LeftButton);
    // Uses the new selection: slot 2 gets a new window, and the slots of families no longer
    // selected are not touched.
    properties->actions()[5]->trigger();
    for (int i = 0; i < kMaterialGraphSlots; ++i) {
      if (i == 2) {
        QVERIFY(w.graphs()->materialGraph(i) != first[static_cast<std::size_t>(i)]);
      } else {
        QCOMPARE(w.graphs()->materialGraph(i), first[static_cast<std::size_t>(i)]);
      }
    }
  }

  // Covers both guards: the selection screen does not accept an empty choice, and the graph
  // command copes with one that reaches it another way.
  void noFamilySelectedOpensNoGraph() {
    AppFixture app;
    TZelkor2013Main& w = *app.window;
    w.MaterialSelectionClick();
    QTest::mouseClick(w.materialSelect()->findChild<QPushButton*>("SelectNone"), Qt::LeftButton);
    QTest::mouseClick(w.materialSelect()->findChild<QPushButton*>("OK"), Qt::LeftButton);
    // OK with nothing ticked says a material is needed and keeps the screen.
    QCOMPARE(app.messages.messages().back(),
             (RecordedMessage{"MATERIAL SELECTION", "At least one material must be selected for a design."}));
    QVERIFY(w.materialSelect()->isVisible());
    // Cancel leaves the screen without storing the empty choice, so the families have to be
    // cleared in the logic below.
    QTest::mouseClick(w.materialSelect()->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    // A selection without families (as the logic may still be given) opens no graph.
    for (int i = 0; i < kSelectFamilySlots; ++i)
      w.workbench().materials.setSelectedFamily(CoreShape::Toroid, i, "");
    w.showMaterialGraphs(3);
    // No earlier graph was opened in this session, so each slot must still be null.
    for (int i = 0; i < kMaterialGraphSlots; ++i) QVERIFY(w.graphs()->materialGraph(i) == nullptr);
    // A design graph of an empty row opens nothing either.
    menuItem(w, "Da&ta Display", "Inductance vs Current")->trigger();
    // There are no results yet, so the row the command would take is empty and the design window
    // stays hidden.
    QVERIFY(!w.graphs()->designGraph().isVisible());
  }

  void analysisInAFreshSessionHasTheCatalogAndKeepsItsReport() {
    AppFixture app;
    TZelkor2013Main& w = *app.window;
    // No automatic design was opened: the main window handed the catalog over.
    QTest::mouseClick(w.findChild<QPushButton*>("AnalysisButton"), Qt::LeftButton);
    TAnalysForm05* analysis = w.analysisForm();
    QVERIFY(analysis->isVisible());
    // The parameters are numbered from 1; the empty first text fills place 0 and is not used.
    const char* texts[] = {"", "QE-096125-8", "#15", "37", "10", "12", "5", "100"};
    for (int k = 1; k <= 7; ++k) analysis->param(k)->setText(texts[k]);
    QTest::mouseClick(analysis->findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
    // The last message is printed on failure, since it holds the reason the analysis was refused.
    QVERIFY2(analysis->logic().reportShown(), app.lastText().c_str());
    // Copies the numbers out of the report, so that a later report can be compared with them.
    const auto values = [analysis] {
      std::vector<float> v;
      for (const ReportLine& line : analysis->logic().electrical()) v.push_back(line.value);
      return v;
    };
    const std::vector<float> report = values();
    // At least one positive value is required; two empty or all-zero reports would also compare
    // equal below.
    QVERIFY(std::any_of(report.begin(), report.end(), [](float v) { return v > 0; }));

    // A part number the catalog lacks is refused with a message; the
    // previous design's report stays beside the new inputs.
    app.messages.clear();
    analysis->param(1)->setText("QE-999999-9");
    QTest::mouseClick(analysis->findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
    QVERIFY(!app.messages.messages().empty());
    QVERIFY(analysis->logic().reportShown());
    // Exact comparison of floats is right here: an untouched report has the very same values,
    // nothing is calculated again.
    QVERIFY(values() == report);
    // The refused input stays in its field, so it can be corrected rather than typed anew.
    QCOMPARE(analysis->param(1)->text(), QString("QE-999999-9"));

    // So do turns the checks refuse.
    app.messages.clear();
    // The good part number goes back in first, which leaves the turns as the one thing to refuse.
    analysis->param(1)->setText("QE-096125-8");
    analysis->param(3)->setText("0");
    QTest::mouseClick(analysis->findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
    QVERIFY(!app.messages.messages().empty());
    QVERIFY(values() == report);
  }

  void analysisCommandTakesTheSelectedDesign() {
    AppFixture app;
    TZelkor2013Main& w = *app.window;
    // Without results the analysis starts blank.
    QTest::mouseClick(w.findChild<QPushButton*>("AnalysisButton"), Qt::LeftButton);
    QVERIFY(w.analysisForm()->isVisible());
    QCOMPARE(w.analysisForm()->param(1)->text(), QString(""));
    // Hidden so that the second click has to show it again.
    w.analysisForm()->hide();

    // Runs a design, which gives the table rows to choose from.
    acceptSampleRequirement(app);
    QVERIFY(w.dataTable()->isVisible());
    // The scroll bar's value is the index of the selected row, counted from 0, so 3 is the fourth
    // design.
    w.dataTable()->scrollBar()->setValue(3);
    QTest::mouseClick(w.findChild<QPushButton*>("AnalysisButton"), Qt::LeftButton);
    QVERIFY(w.analysisForm()->isVisible());
    // Compared with the table itself rather than a fixed part number, so a change in the ranking
    // of the designs does not matter.
    QCOMPARE(w.analysisForm()->param(1)->text(), QString(w.workbench().table.row(3).partNumber));
  }

  void parametersAndDataDisplayCommands() {
    AppFixture app;
    app.window->setApplication(Application::PfcBoost);
    for (QAction* action : app.window->menuBar()->actions()) {
      // Parameters is a command placed directly in the menu bar, so it is triggered there and not
      // looked up with menuItem().
      if (action->text() == "&Parameters") action->trigger();
    }
    QVERIFY(app.window->paramsForm()->isVisible());
    // The parameters screen takes its title from the application set above, without a requirements
    // screen being filled in.
    QCOMPARE(app.window->paramsForm()->findChild<QLabel*>("TitleLabel")->text(),
             QString("POWER FACTOR BOOST INDUCTOR"));
    menuItem(*app.window, "Da&ta Display", "Electrical and Dimensions")->trigger();
    QVERIFY(app.window->dataTable()->isVisible());
    // The table may be opened before any design; showing it must not mark results as present.
    QCOMPARE(app.window->workbench().table.result.hasResults, std::uint8_t{0});  // no design yet
  }
};

VELQUOR_GUI_TEST(MainWindowGuiTest);

}  // namespace velquor

#include "main_window_gui_test.moc"
