/*
 * Registers the form under "TVessik2_Form"; ShowKeyword, SetText and Close reach the form's
 * methods and answer handled with a false value.
 */
#include <viewer/viewerlink.h>

#include <ui/link/windowlink.h>
#include <viewer/vessik2form.h>

using namespace Qt::Literals::StringLiterals;

ProgramLinkServer* answerViewerRequests(TVessik2_Form* form) {
    return answerWindowRequests(form, u"TVessik2_Form"_s, [form](const LinkRequest& request) {
        if (request.kind == LinkRequestKind::ShowKeyword) {
            form->showKeyword(request.text, request.restore);
            return LinkAnswer{true, false};
        }
        if (request.kind == LinkRequestKind::SetText) {
            form->receiveSearchText(request.text);
            return LinkAnswer{true, false};
        }
        if (request.kind == LinkRequestKind::Close) {
            form->close();
            return LinkAnswer{true, false};
        }
        // Every other kind is answered as not handled.
        return LinkAnswer{false, false};
    });
}
