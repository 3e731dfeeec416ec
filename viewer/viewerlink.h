#pragma once

class ProgramLinkServer;
class TVessik2_Form;

// Lets the workbench find the viewer, show it a keyword (restored, in front, searched) and close
// it, through the program link.
ProgramLinkServer* answerViewerRequests(TVessik2_Form* form);
