#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace plat {
namespace {

// The desktop's own handlers: the user's text editor for a text file and the
// mail program for a mailto: link. Paths travel as URLs, never as a command.
class DesktopShellBackend final : public ShellBackend {
public:
    bool OpenInTextEditor(const QString& path) override
    {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
    bool OpenUrl(const QString& url) override { return QDesktopServices::openUrl(QUrl(url)); }
};

DesktopShellBackend& DesktopBackend()
{
    static DesktopShellBackend backend;
    return backend;
}

ShellBackend* g_backend = nullptr;

}  // namespace

ShellBackend& Shell() { return g_backend ? *g_backend : DesktopBackend(); }
void SetShellBackend(ShellBackend* backend) { g_backend = backend; }

}  // namespace plat
