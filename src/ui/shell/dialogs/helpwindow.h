#pragma once
// The help viewer: the HTML user guide in a browser window of its own, closed by Esc or Ctrl+W.
#include <QUrl>
#include <QWidget>

class QTextBrowser;

class HelpWindow final : public QWidget
{
    Q_OBJECT
public:
    // Shows the user guide in `language` (see userGuideIn).
    explicit HelpWindow(QWidget *parent = nullptr, const QString &language = guideLanguage());
    // The language the guide follows: the one the program's texts are shown in ("fr" or "en"),
    // so the Language option chooses the guide too.
    static QString guideLanguage();
    // The guide in `language` (a code such as "fr", "fr_CA", "fr-CA" or "fr_CA.UTF-8") found in
    // `folder`: its edition userguide.LANG.html (LANG the code's language, "fr") where the folder
    // holds one, else the English userguide.html; empty when the folder holds neither.
    static QString userGuideIn(const QString &folder, const QString &language);
    // The user guide to show: the installed copy (<prefix>/share/doc/prentiva beside the program's
    // bin folder), else the source folder's for a run from the build folder, else the copy bundled
    // in the resources; in each, the edition in `language`, else the English one.
    static QString userGuidePath();
    static QString userGuidePathFor(const QString &programDir, const QString &language);
    QTextBrowser *browser() const { return m_browser; }
    // Shows the guide at the chapter of the anchor (empty: its beginning), in front.
    void showChapter(const QString &anchor);

private:
    QTextBrowser *m_browser;
    QUrl m_guide; // the guide's page, without an anchor
};
