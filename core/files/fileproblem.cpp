/*
 * Joins the three parts of a file-problem box, with a CR between each.
 */
#include <core/files/fileproblem.h>

QString fileProblemMessage(const QString& what, const QString& path, const QString& reason) {
    return what + u'\r' + path + u'\r' + reason;
}
