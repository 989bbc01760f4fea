#include "content/data_files.h"

#include <system_error>

#include "engine/core/platform.h"

namespace content {

std::filesystem::path DataFilesDirectory() {
#ifdef PRIMEVAL_DATA_FROM_PROGRAM
    // An installed program finds its data beside it; the localization is there in every install.
    if (const std::filesystem::path program = pe::ProgramDirectory(); !program.empty()) {
        const std::filesystem::path installed = (program / PRIMEVAL_DATA_FROM_PROGRAM).lexically_normal();
        std::error_code ec;
        if (std::filesystem::is_regular_file(installed / "loc.xml", ec)) return installed;
    }
#endif
    return std::filesystem::path(PRIMEVAL_CONTENT_DIR) / "data";
}

}  // namespace content
