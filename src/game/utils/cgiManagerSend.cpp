// Apart from the codec, so that a program that never sends is linked without the HTTP library
// and does not pay for loading it at every start.

#include "game/MainView.h"
#include "game/Settings.h"
#include "game/utils/cgiManager.h"
#include "runtime/net/FormPost.h"

namespace velmor {

void cgiManager::send(std::string requestId, const std::string& address,
                      const std::vector<std::string>& texts, bool escape, bool uriEncode) {
    rt::UrlVariables form;
    form.add("checkNo", p.settings.accessCode);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string text = escape ? encodeSign(texts[i]) : texts[i];
        form.add("d" + std::to_string(i), uriEncode ? rt::encodeUri(text) : text);
    }
    rt::postForm(p.runtime.scheduler, p.runtime.host, address, form, life_,
                 [this, id = std::move(requestId)](std::string response) {
                     returnCgi.emit(id, std::move(response));
                 });
}

}  // namespace velmor
