#pragma once
// The options dialog ("Options"): the tab "Columns Properties" with the visible and hidden
// column lists of the current document, and the tab "Formatting" with the row shading, scroll
// tracking, the date format and the language (from the next start). Its rules live in
// OptionsEditor; the dialog only shows them.
// OK refuses settings the editor refuses (with a message) and otherwise accepts; the caller
// applies what the editor holds.
#include <QDialog>

#include <functional>
#include <optional>

class DisplayFormat;
class MessageSink;
class NumericEdit;
class OptionsEditor;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

class OptionsDialog final : public QDialog
{
    Q_OBJECT
public:
    // The platform's colour dialog by default: the chosen colour (0x00BBGGRR) or nothing when
    // the user cancels. Tests pass their own.
    using ColourChooser = std::function<std::optional<QColor>(const QColor &current, QWidget *parent)>;

    // `optionsTab` is optionsTab: the tab last chosen (1 or 2, 0 before the first opening),
    // kept by the caller for the run of the program.
    OptionsDialog(OptionsEditor &editor, const DisplayFormat &display, qint16 &optionsTab, MessageSink &messages,
               QWidget *parent = nullptr);

    void setColourChooser(ColourChooser chooser) { m_chooseColour = std::move(chooser); }
    static std::optional<QColor> platformColourDialog(const QColor &current, QWidget *parent);

    QTabWidget *tabs() const { return m_tabs; }

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillLists(int visibleSelection, int hiddenSelection);
    void hideSelected();
    void showSelected();
    void moveSelected(bool up);
    void chooseColour();
    void showColour();
    void showDateSample();
    QGroupBox *privilegesGroup(const DisplayFormat &display);

    OptionsEditor &m_editor;
    const DisplayFormat &m_display;
    qint16 &m_optionsTab;
    MessageSink &m_messages;
    ColourChooser m_chooseColour;

    QTabWidget *m_tabs;
    QListWidget *m_visibleList, *m_hiddenList;
    NumericEdit *m_intervalEdit, *m_lumpSumPrivilegeEdit = nullptr, *m_increasePrivilegeEdit = nullptr;
    QCheckBox *m_deductPrivilegeCheck = nullptr;
    QLineEdit *m_colorEdit, *m_dateFormatSample;
    QCheckBox *m_scrollTrackCheck;
    QCheckBox *m_roundToCentsCheck = nullptr;
    QComboBox *m_dateFormatCombo, *m_languageCombo;
};
