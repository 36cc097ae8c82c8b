#pragma once
// Handing files and links to other programs: the text editor for the
// resource and header file views, and the mail program for a mailto: link.
// Nothing goes through a shell command line.

#include <QString>

namespace plat {

// Each call answers false when the file or link could not be handed on: the
// desktop has no program for it, or the program could not be started. The
// caller tells the user; the backend shows nothing itself.
class ShellBackend {
public:
    virtual ~ShellBackend() = default;
    virtual bool OpenInTextEditor(const QString& path) = 0;
    virtual bool OpenUrl(const QString& url) = 0;
};

ShellBackend& Shell();
void SetShellBackend(ShellBackend* backend);  // nullptr restores the desktop backend

}  // namespace plat
