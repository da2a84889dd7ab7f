#pragma once
// What the main window shows while no document is open, instead of an empty grey area: New
// Loan..., Open..., How Much Can I Borrow..., the recent files and the example documents that come with the program. Each
// is a button, reached by Tab and pressed by Space or Enter; the main window shows the panel when
// its last document closes and its documents' area when one opens.
#include <QStringList>
#include <QWidget>

class QAction;
class QLabel;
class QVBoxLayout;

class StartPanel final : public QWidget
{
    Q_OBJECT
public:
    // `newLoan`, `open` and `afford` are the File menu's commands, which the first buttons trigger
    // (no affordability button without `afford`).
    StartPanel(QAction *newLoan, QAction *open, QAction *afford = nullptr, QWidget *parent = nullptr);

    // The recent files, most recent first; none hides their list.
    void setRecentFiles(const QStringList &paths);
    void setExamples(const QStringList &paths);
    QStringList recentFiles() const { return m_recent; }
    QStringList examples() const { return m_examples; }

    // The example documents that come with the program: those installed beside it
    // (<prefix>/share/doc/prentiva/examples), else those of the source folder for a run from the
    // build folder; sorted by name, none when neither folder holds one.
    static QStringList examplesFor(const QString &programDir);

signals:
    // A recent file or an example was chosen.
    void openRequested(const QString &path);

private:
    // The buttons of `paths` in `list` (the ones before removed); its heading hidden without any.
    void fill(QVBoxLayout *list, QLabel *heading, const QStringList &paths);

    QStringList m_recent, m_examples;
    QLabel *m_recentHeading, *m_examplesHeading;
    QVBoxLayout *m_recentList, *m_examplesList;
};
