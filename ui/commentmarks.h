#pragma once

class CodeEditor;

// Ctrl+/ in an editor of BASIC: the apostrophe comment mark put in front of each selected line or
// taken away (the rule is toggleComments of core/basic/commenttoggle.h), in one undo step, with
// the selection following the marks.
void toggleCommentMarks(CodeEditor& editor);
