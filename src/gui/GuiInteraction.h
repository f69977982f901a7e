#pragma once
#include <QString>
#include <memory>

#include "workbench/Interaction.h"

namespace qor::gui {

// Questions, dialogs and printing with Qt's standard dialogs.
class SlideViewer;

class GuiInteraction : public Interaction {
public:
    GuiInteraction();
    ~GuiInteraction() override;
    Answer confirm(const std::string& question) override;
    void message(const std::string& text) override;
    void error(const std::string& text) override;
    std::optional<std::string> openFileName(const FileDialog& dialog) override;
    std::optional<std::string> saveFileName(const FileDialog& dialog) override;
    bool print(const std::string& title, const std::vector<std::string>& lines) override;
    void openDocument(const std::string& path) override;
    bool printChart(const ChartState& chart) override;
    // Qt's own dialogs in place of the desktop's (tests drive them).
    void useQtDialogs() { nativeOff_ = true; }
    // The one window that shows help presentations, made when first needed.
    SlideViewer& slideViewer();

private:
    QString startPath(const std::string& name) const;
    QString lastDir_;  // the folder of the last file chosen
    bool nativeOff_ = false;
    std::unique_ptr<SlideViewer> viewer_;
};

// path when it exists or names an extension; else path + "." + ext when that exists.
QString existingWithExtension(const QString& path, const QString& ext);

}  // namespace qor::gui
