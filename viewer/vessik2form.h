#pragma once

#include <core/manual/refindex.h>

#include <QList>
#include <QMainWindow>
#include <QStringList>

class CodeEditor;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QWidget;
class TSynSampleSyn;

// What the viewer was started with; tests give it their own.
struct ViewerOptions {
    // The folder the manual is looked for in; empty means the program's own folder.
    QString programFolder;
    // The first command-line argument: a keyword for the search box.
    QString keyword;
};

// The reference viewer: the manual list and its index, title, category and full-text search, and
// a work area for scratch programs.
class TVessik2_Form : public QMainWindow {
    Q_OBJECT
public:
    explicit TVessik2_Form(const ViewerOptions& options = {}, QWidget* parent = nullptr);
    ~TVessik2_Form() override;

    // The manual text file in use; empty when there is none.
    QString refFileName() const { return RefFileName; }

public Q_SLOTS:
    void FormCreate();
    void Edit1Change();
    void StringGrid1Click();
    void SpeedButton5Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void N1Click();
    void ListBox1KeyDown(QKeyEvent* event);
    // Finds the manual, builds the list and the index, and hands a keyword to the search box.
    void readRefTextFile();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void showIndexRows(const QList<RefIndexRow>& rows);
    void stepHit(bool forwards);

    ViewerOptions options_;
    QString programFolder_;

    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* SpeedButton12 = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* SpeedButton15 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QList<QPushButton*> categoryButtons;
    QTableWidget* StringGrid1 = nullptr;
    QTableWidget* StringGrid2 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    CodeEditor* SynEdit1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    TSynSampleSyn* HL = nullptr;

    QString RefFileName;
    RefContents contents_;
    QList<int> zenbunIndexAry;
    int zenbunIndex = -1;
};
