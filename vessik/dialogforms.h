#pragma once

#include <QDialog>

// The windows created once at start and reused for every opening. Each gets its contents with the
// command that opens it; until then it is an empty window that nothing opens.

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent);
};

class ThenkanForm : public QDialog {
    Q_OBJECT
public:
    explicit ThenkanForm(QWidget* parent);
};

class TkensakuForm : public QDialog {
    Q_OBJECT
public:
    explicit TkensakuForm(QWidget* parent);
};

class TchikanKakuninForm : public QDialog {
    Q_OBJECT
public:
    explicit TchikanKakuninForm(QWidget* parent);
};

class TsetColorForm : public QDialog {
    Q_OBJECT
public:
    explicit TsetColorForm(QWidget* parent);
};

class TkansanForm : public QDialog {
    Q_OBJECT
public:
    explicit TkansanForm(QWidget* parent);
};

class TkWordForm : public QDialog {
    Q_OBJECT
public:
    explicit TkWordForm(QWidget* parent);
};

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
