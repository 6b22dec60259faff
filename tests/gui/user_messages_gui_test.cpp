// SPDX-License-Identifier: MIT
// The boxes a user meets when an input cannot be used: each says what
// happened and what to do, in the user's words, never a routine's name or a
// bare status code on its own.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "app/analysis_form_widget.h"
#include "app/reqt_window.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"
#include "toolkit/message_service.h"

namespace velquor {

using testing::AppFixture;
using testing::filesItem;

namespace {

// A caption or text that names the code instead of the problem.
bool looksLikeADeveloperBox(const RecordedMessage& m) {
  for (const std::string& text : {m.caption, m.text}) {
    for (const char* mark : {"<error>", "< error >", "::", "Test of FIleName"})
      if (text.find(mark) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

class UserMessagesGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void anUnreadablePartNumberSaysWhatAPartNumberIs() {
    const char* parts[] = {"QX-106060-2", "QABC-106060-2", "EQZ-0301511-060", "106060"};
    for (const char* part : parts) {
      AppFixture app;
      QTest::mouseClick(app.window->findChild<QPushButton*>("AnalysisButton"), Qt::LeftButton);
      TAnalysForm05* analysis = app.window->analysisForm();
      QVERIFY(analysis->isVisible());
      const char* texts[] = {"", part, "#15", "37", "10", "12", "5", "100"};
      for (int k = 1; k <= 7; ++k) analysis->param(k)->setText(texts[k]);
      app.messages.clear();
      QTest::mouseClick(analysis->findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
      QVERIFY2(!app.messages.messages().empty(), part);
      const RecordedMessage& shown = app.messages.messages().front();
      QCOMPARE(shown.caption, std::string("UNKNOWN CORE PART NUMBER"));
      // What happened, with the part as typed, and what a part number looks like.
      QVERIFY2(shown.text.find(std::string("\"") + part + "\" is not a part number of the catalog") !=
                   std::string::npos,
               shown.text.c_str());
      QVERIFY2(shown.text.find("as in QA-106060-2") != std::string::npos, shown.text.c_str());
      for (const RecordedMessage& m : app.messages.messages())
        QVERIFY2(!looksLikeADeveloperBox(m), (m.caption + ": " + m.text).c_str());
    }
  }

  void aFailedWireSelectionSaysWhyAndWhatToChange() {
    AppFixture app;
    // A resistance limit no winding meets: 10 micro-ohms for 1 mH at 1 A.
    app.window->setApplication(Application::DcBiased);
    TReqtForm* form = app.window->reqtForm();
    const char* texts[] = {"1000", "0.00001", "1", "", "", "12", "5", "100", "25", "1", "1"};
    for (int k = 0; k < kRequirementFieldCount; ++k)
      if (form->param(k)->isVisible() && texts[k][0] != '\0') form->param(k)->setText(texts[k]);
    app.messages.clear();
    form->Button_OKClick();
    const RecordedMessage* wire = nullptr;
    for (const RecordedMessage& m : app.messages.messages()) {
      QVERIFY2(!looksLikeADeveloperBox(m), (m.caption + ": " + m.text).c_str());
      if (m.caption == "WIRE SELECTION FAILED") wire = &m;
    }
    QVERIFY2(wire != nullptr, app.lastText().c_str());
    // First the user's words: what failed, why, and what to change; the
    // figures of the last candidate, code included, come after them.
    QVERIFY2(wire->text.rfind("No wire could be wound on the cores of the list", 0) == 0, wire->text.c_str());
    QVERIFY2(wire->text.find("more than the maximum DC resistance") != std::string::npos, wire->text.c_str());
    QVERIFY2(wire->text.find("Allow a higher DC resistance") != std::string::npos, wire->text.c_str());
    QVERIFY(wire->text.find("code:") > wire->text.find("Allow a higher DC resistance"));
  }

  void openShowsNoFileNameBoxes() {
    AppFixture app;
    app.window->setApplication(Application::DcBiased);
    TReqtForm* form = app.window->reqtForm();
    const char* texts[] = {"100", "0", "10", "", "", "12", "5", "100", "25", "1", "1"};
    for (int k = 0; k < kRequirementFieldCount; ++k)
      if (form->param(k)->isVisible() && texts[k][0] != '\0') form->param(k)->setText(texts[k]);
    form->Button_OKClick();
    const QString log = app.folder.filePath("design.json");
    app.dialogs.answers = {log.toStdString()};
    filesItem(*app.window, "Save as Logfile")->trigger();
    QVERIFY(QFile::exists(log));

    app.messages.clear();
    app.messages.setAnswer(MessageAnswer::Cancel);
    app.dialogs.answers = {log.toStdString()};
    filesItem(*app.window, "Open")->trigger();
    QCOMPARE(app.window->openedFile(), log.toStdString());
    // Opening a file is no occasion to show its name back to the user.
    for (const RecordedMessage& m : app.messages.messages()) {
      QVERIFY2(!looksLikeADeveloperBox(m), (m.caption + ": " + m.text).c_str());
      QVERIFY2(m.text != log.toStdString(), m.text.c_str());
    }
  }
};

VELQUOR_GUI_TEST(UserMessagesGuiTest);

}  // namespace velquor

#include "user_messages_gui_test.moc"
