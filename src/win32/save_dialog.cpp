#include "win32/save_dialog.h"

#include <string>
#include <vector>

#include "platform/wide_text.h"
#include "words/words.h"

#include <windows.h>

#include <shobjidl.h>

namespace twnalo {
namespace {

// Releases a COM interface at the end of its scope.
template <class Interface>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr()
    {
        if (p_ != nullptr) {
            p_->Release();
        }
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    Interface** put() { return &p_; }
    Interface* operator->() const { return p_; }
    Interface* get() const { return p_; }

private:
    Interface* p_ = nullptr;
};

// COM for this thread while the dialog is open, left as it was after.
class ComScope {
public:
    ComScope() : result_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    ~ComScope()
    {
        // S_FALSE (COM already started on this thread) counts as success and needs its
        // CoUninitialize too; RPC_E_CHANGED_MODE started nothing, so nothing is undone.
        if (SUCCEEDED(result_)) {
            ::CoUninitialize();
        }
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    // A thread already in another apartment still has COM.
    bool Ok() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

private:
    HRESULT result_;
};

}  // namespace

std::optional<SaveAnswer> AskSaveFileWithDialog(HWND__* owner, const SaveQuestion& question)
{
    const ComScope com;
    ComPtr<IFileSaveDialog> dialog;
    if (!com.Ok() || FAILED(::CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER,
                                               IID_PPV_ARGS(dialog.put())))) {
        return std::nullopt;
    }
    // The names and patterns must live while the dialog does.
    std::vector<std::wstring> names;
    std::vector<std::wstring> patterns;
    for (const SaveFileType& type : SaveFileTypes()) {
        names.push_back(WideFromUtf8(type.name));
        patterns.push_back(L"*." + WideFromUtf8(type.extension));
    }
    std::vector<COMDLG_FILTERSPEC> specs;
    for (std::size_t i = 0; i < names.size(); ++i) {
        specs.push_back({names[i].c_str(), patterns[i].c_str()});
    }
    dialog->SetFileTypes(static_cast<UINT>(specs.size()), specs.data());
    const std::size_t first = question.type < SaveFileTypes().size() ? question.type : 0;
    // No default extension: the window gives a name its type's extension
    // itself (ChooseSaveTarget), by the same rule as the Qt window, so that
    // a name typed with another type's extension is not given this one's.
    dialog->SetFileTypeIndex(static_cast<UINT>(first + 1));  // from 1
    dialog->SetFileName(WideFromUtf8(question.file_name).c_str());
    dialog->SetTitle(WideFromUtf8(kSaveDialogTitleText).c_str());
    if (!question.folder.empty()) {
        ComPtr<IShellItem> folder;
        if (SUCCEEDED(::SHCreateItemFromParsingName(WideFromUtf8(question.folder).c_str(), nullptr,
                                                    IID_PPV_ARGS(folder.put())))) {
            dialog->SetFolder(folder.get());
        }
    }
    ComPtr<IShellItem> result;
    UINT type_index = 1;
    if (FAILED(dialog->Show(owner)) || FAILED(dialog->GetResult(result.put())) ||
        FAILED(dialog->GetFileTypeIndex(&type_index)) || type_index == 0) {
        return std::nullopt;
    }
    PWSTR path = nullptr;
    if (FAILED(result->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
        return std::nullopt;
    }
    SaveAnswer answer{Utf8FromWide(path), type_index - 1};
    ::CoTaskMemFree(path);
    return answer;
}

}  // namespace twnalo
