// SPDX-License-Identifier: MIT
// The save dialogs: a file a command replaces (session, logs, MAS, chart and
// CSV exports) is replaced only when the user says so; the requirement file,
// which is appended to, needs no confirmation. Qt's own dialog is driven
// offscreen and its question answered by a script.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/file_dialogs.h"
#include "app/qt_message_service.h"
#include "gui/gui_test_registry.h"

namespace velquor {

class SaveDialogGuiTest : public QObject {
  Q_OBJECT

 private:
  // Chooses `file` in the dialog of `target`, answers Qt's question (if it
  // asks) with `answer`, and says whether the dialog accepted the file.
  static bool choose(SaveTarget target, const QString& file, QMessageBox::StandardButton answer,
                     QString* asked) {
    std::unique_ptr<QFileDialog> dialog =
        makeSaveDialog(nullptr, "SAVE SESSION", "Session (*.json)|*.JSON", file.toStdString(), target);
    // Qt's own widgets, so the question is Qt's and the script can answer it.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setDirectory(QFileInfo(file).absolutePath());
    dialog->selectFile(QFileInfo(file).fileName());
    bool accepted = false;
    QObject::connect(dialog.get(), &QDialog::accepted, [&] { accepted = true; });
    // Both timers go with the dialog, so one that found no question never
    // fires into a later test.
    QTimer::singleShot(0, dialog.get(), [&] {
      QTimer::singleShot(0, dialog.get(), [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          *asked = box->text();
          box->button(answer)->click();
        }
      });
      // What the Save button does (QFileDialog keeps accept protected).
      static_cast<QDialog*>(dialog.get())->accept();
      if (dialog->isVisible()) dialog->reject();
    });
    dialog->exec();
    return accepted;
  }

 private slots:
  void replacingAFileIsConfirmedAndAppendingIsNot() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString existing = folder.filePath("session.json");
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    const struct {
      const char* what;
      SaveTarget target;
      QString file;
      QMessageBox::StandardButton answer;
      bool asks;
      bool accepted;
    } cases[] = {
        {"replace, the user says no", SaveTarget::Replace, existing, QMessageBox::No, true, false},
        {"replace, the user says yes", SaveTarget::Replace, existing, QMessageBox::Yes, true, true},
        {"a new file is not asked about", SaveTarget::Replace, folder.filePath("new.json"), QMessageBox::No,
         false, true},
        {"an appended file is not asked about", SaveTarget::Append, existing, QMessageBox::No, false, true},
    };
    for (const auto& c : cases) {
      QString asked;
      const bool accepted = choose(c.target, c.file, c.answer, &asked);
      QVERIFY2(accepted == c.accepted, c.what);
      QVERIFY2(asked.isEmpty() != c.asks, c.what);
      if (c.asks) QVERIFY2(asked.contains("session.json"), qPrintable(asked));
    }
    // The dialog only chose; the file is as it was.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept"));
  }

  void theDialogsAreBuiltWithTheirConfirmation() {
    for (const SaveTarget target : {SaveTarget::Replace, SaveTarget::Append}) {
      const std::unique_ptr<QFileDialog> dialog =
          makeSaveDialog(nullptr, "T", "All Files (*.*)|*.*", "x", target);
      QCOMPARE(dialog->testOption(QFileDialog::DontConfirmOverwrite), target == SaveTarget::Append);
      QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    }
  }

  // A dialog starts in the folder of the last file chosen, never in the
  // program's working folder; a folder that is gone gives way to the
  // documents or home folder.
  void aDialogStartsInTheLastFolderUsed() {
    QTemporaryDir first;
    QTemporaryDir second;
    rememberDialogFolder(QDir(first.path()).filePath("design.json"));
    QCOMPARE(dialogStartFolder(), first.path());
    const std::unique_ptr<QFileDialog> dialog =
        makeSaveDialog(nullptr, "T", "All Files (*.*)|*.*", "velquor-design.json", SaveTarget::Replace);
    QCOMPARE(QDir(dialog->directory()).absolutePath(), QDir(first.path()).absolutePath());
    QCOMPARE(dialogStartPath("x.csv"), QDir(first.path()).filePath("x.csv"));
    // An absolute name is offered as it is.
    const QString absolute = QDir(second.path()).filePath("y.json");
    QCOMPARE(dialogStartPath(absolute.toStdString()), absolute);
    const QString gone = QDir(second.path()).filePath("removed");
    QVERIFY(QDir().mkpath(gone));
    rememberDialogFolder(QDir(gone).filePath("z.json"));
    QVERIFY(QDir(gone).removeRecursively());
    QVERIFY(dialogStartFolder() != gone);
    QVERIFY(QDir(dialogStartFolder()).exists());
    QVERIFY(dialogStartFolder() != QDir::currentPath() || QDir::currentPath() == QDir::homePath());
  }

  void aMessageBoxShowsMarkupAndControlsAsText() {
    QtMessageService messages;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        text = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
      }
    });
    messages.show("OPEN FILE", "The file <b>x</b>\x1b[2J.json\ncannot be used");
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(text, QString("The file <b>x</b>\\x1b[2J.json\ncannot be used"));
  }
};

VELQUOR_GUI_TEST(SaveDialogGuiTest);

}  // namespace velquor

#include "save_dialog_gui_test.moc"
