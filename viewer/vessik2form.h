#pragma once

#include <core/files/programfile.h>
#include <core/link/linkmessage.h>
#include <core/manual/refindex.h>

#include <QList>
#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <optional>

class CodeEditor;
class IndexGrid;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QWidget;
class TSynSampleSyn;
class TVessik2_PIN_Form;

// What the viewer was started with; tests give it their own.
struct ViewerOptions {
    // The programs' folder, the first the manual and the pin picture are looked for in; empty
    // means the program's own folder.
    QString programFolder;
    // The first command-line argument: a keyword for the search box.
    QString keyword;
    // How a request reaches the workbench's main window; empty means through the program link.
    std::function<std::optional<LinkAnswer>(const LinkRequest&)> workbenchLink;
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
    // A keyword handed over from outside (the workbench's look-up, the command line) into the
    // search box. The search runs even when the box holds that text already, so looking the same
    // word up again brings the list back to its heading.
    void receiveSearchText(const QString& text);
    // The workbench's manual look-up: restored first when asked and minimized, then in front,
    // then the keyword's search; an empty keyword leaves the search box as it is.
    void showKeyword(const QString& keyword, bool restore);

public Q_SLOTS:
    void FormCreate();
    void Edit1Change();
    void StringGrid1Click();
    void SpeedButton5Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void N1Click();
    void ListBox1KeyDown(QKeyEvent* event);
    void N2Click();
    void N3Click();
    void SynEdit1DropFiles(const QStringList& paths);
    void SynEdit1KeyDown(QKeyEvent* event);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton15Click();
    // Finds the manual, builds the list and the index, and hands a keyword to the search box.
    void readRefTextFile();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void showIndexRows(const QList<RefIndexRow>& rows);
    void stepHit(bool forwards);
    void setUpWorkArea();
    bool loadWorkFile(const QString& path);
    bool writeWorkFile(const QString& path);
    void showWorkFile(const QString& path);
    std::optional<LinkAnswer> askWorkbench(const LinkRequest& request) const;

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
    IndexGrid* StringGrid1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    CodeEditor* SynEdit1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    // The status bar's one simple text: the work area's file.
    QLabel* statusText_ = nullptr;
    TSynSampleSyn* HL = nullptr;
    TVessik2_PIN_Form* Vessik2_PIN_Form = nullptr;

    QString RefFileName;
    RefContents contents_;
    QList<int> zenbunIndexAry;
    int zenbunIndex = -1;
    // How the work area's last file was written, so that saving writes it the same way.
    ProgramFileFormat workFileFormat_;
};
