#pragma once

#include <vessik/chikankakuninform.h>
#include <vessik/henkanform.h>
#include <vessik/kansanform.h>
#include <vessik/kensakuform.h>
#include <vessik/setcolorform.h>

#include <QDialog>

// The windows created once at start and reused for every opening. Those still without contents
// get them with the command that opens them; until then each is an empty window nothing opens.

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent);
};

class TkWordForm;

// The program's forms, in the order they are created.
struct VessikForms {
    class TVessik_MainForm* mainForm = nullptr;
    TAboutBox* AboutBox = nullptr;
    ThenkanForm* henkanForm = nullptr;
    TkensakuForm* kensakuForm = nullptr;
    TchikanKakuninForm* chikanKakuninForm = nullptr;
    TsetColorForm* setColorForm = nullptr;
    TkansanForm* kansanForm = nullptr;
    TkWordForm* kWordForm = nullptr;
};

// Creates the dialogs after the main window, owned by it, and remembers them all.
VessikForms& createForms(TVessik_MainForm* mainForm);
VessikForms& forms();
