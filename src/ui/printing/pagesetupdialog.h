#pragma once
// The page setup dialog ("Page Setup"): the tabs "Page", "Margins", "Header / Footer" and
// "Sheet" over the pending copy of a document's print settings (PageSetupModel, which holds the
// rules). OK checks the margins on a page surface; Print and Print Preview commit and hand the
// document on; they are hidden when the dialog is opened from the preview.
#include "printing/pagesetupmodel.h"

#include <QDialog>

enum class HeaderFooterChoice : qint16;
class DisplayFormat;
class MessageSink;
class NumericEdit;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTableWidget;

class PageSetupDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Outcome
    {
        Cancel,
        Ok,
        Print,
        PrintPreview
    };

    // `sampleText` and `firstColumnWidth` (twips) are cell (1, 1) and column 0 of the visible
    // grid, for the margin check of OK.
    PageSetupDialog(PageSetupModel &model, const DisplayFormat &format, MessageSink &messages, const QString &sampleText,
                 int firstColumnWidth, bool fromPreview, QWidget *parent = nullptr);

    Outcome outcome() const { return m_outcome; }
    // The tab last selected, 1-based, until the program ends (0 before the first use).
    static int lastTab;

    // Cancel and Esc: nothing is committed and changedInDialog is cleared. The close box discards the
    // pending values too but leaves changedInDialog as the controls set it, so a preview behind
    // the dialog composes its pages again after a change.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildPagePage(QWidget *page, const DisplayFormat &format);
    void buildMarginsPage(QWidget *page, const DisplayFormat &format);
    void buildHeaderFooterPage(QWidget *page);
    void buildSheetPage(QWidget *page);
    void showPageOptions();
    void fillPreview(QTableWidget *grid, int row, HeaderFooterChoice choice);
    void okClicked();
    void commitAndClose(Outcome outcome);

    PageSetupModel &m_model;
    MessageSink &m_messages;
    QString m_sampleText;
    int m_firstColumnWidth;
    QString m_today; // "Date" of the header and footer samples
    PageSetupModel::Unit m_unit; // of the margin and edge boxes
    Outcome m_outcome = Outcome::Cancel;
    bool m_closeBox = false; // reject() comes from the close box

    QTabWidget *m_tabs;
    QRadioButton *m_portraitRadio, *m_landscapeRadio;
    NumericEdit *m_scalingEdit;
    QComboBox *m_paperCombo;
    NumericEdit *m_marginTopEdit, *m_marginBottomEdit, *m_marginLeftEdit, *m_marginRightEdit, *m_headerEdgeEdit, *m_footerEdgeEdit;
    QCheckBox *m_centerHorizontallyCheck, *m_centerVerticallyCheck;
    QComboBox *m_headerCombo, *m_footerCombo;
    QTableWidget *m_headerSample, *m_footerSample;
    QCheckBox *m_gridLinesCheck, *m_colorCheck, *m_repeatHeadingCheck, *m_titleCommentsCheck;
    QSlider *m_lineSpacingSlider;
    QPushButton *m_okButton, *m_cancelButton, *m_printButton, *m_printPreviewButton;
};
