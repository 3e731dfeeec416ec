#pragma once

class ProgramLinkServer;
class TVessik2_Form;

// Lets the workbench find the viewer, bring it forward, hand it a keyword for the search box and
// close it, through the program link.
ProgramLinkServer* answerViewerRequests(TVessik2_Form* form);
