/*
 * Runs web requests on one curl multi handle that a client's transfers share. Get makes the
 * session on first use, and each transfer adds its own easy handle to it. Data moves only during
 * Poll, where curl hands bytes to OnBytes, Receive puts them in the body or the download file, and
 * Finish settles the result. Nothing here locks, so the transfers of one session must not be used
 * from two threads at once.
 */
#include "platform/web/curl_client.h"

#include <algorithm>

#include <curl/curl.h>

#include "platform/web/download_file.h"

namespace platform {

using namespace engine;

// The transfers share its connections, and keep it for as long as they last.
struct CurlSession {
  CurlSession() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  CurlSession(const CurlSession&) = delete;
  ~CurlSession() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  CURLM* multi;
};

namespace {

constexpr long MAX_REDIRECTS = 10;

class CurlTransfer final : public WebTransfer {
 public:
  // curl keeps `this` and mDetail by address from Configure on, so a transfer must not move.
  CurlTransfer(std::shared_ptr<CurlSession> session, const WebQuery& query)
      : mSession(std::move(session)), mEasy(curl_easy_init()) {
    if (query.file) mFile.emplace(*query.file);
    Configure(query);
    curl_multi_add_handle(mSession->multi, mEasy);
  }
  ~CurlTransfer() override {
    // The handle leaves the session before it is freed. mSession is released after this body, so
    // the multi handle still exists here.
    curl_multi_remove_handle(mSession->multi, mEasy);
    curl_easy_cleanup(mEasy);
  }

  const WebResponse& Response() const override { return mResponse; }

  // This moves every transfer of the session on, so it may be another one that finishes.
  void Poll() override {
    int count = 0;
    curl_multi_perform(mSession->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(mSession->multi, &count)) {
      void* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // A destroyed transfer has left the multi handle, so the pointer found here belongs to a
      // living one.
      static_cast<CurlTransfer*>(transfer)->Finish(message->data.result);
    }
  }

 private:
  void Configure(const WebQuery& query) {
    // curl takes 0 as no limit, which is what a query without a timeout gets. Rounding up keeps a
    // tiny timeout from turning into that: 0.4 ms becomes 1 ms.
    const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(query.timeout.value_or(0s));
    curl_easy_setopt(mEasy, CURLOPT_URL, query.url.c_str());
    curl_easy_setopt(mEasy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(mEasy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the list above, so that a web address cannot redirect to a local file.
    curl_easy_setopt(mEasy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(mEasy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(mEasy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Makes a status of 400 or more end in CURLE_HTTP_RETURNED_ERROR, which Finish tells apart
    // from connection errors.
    curl_easy_setopt(mEasy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(mEasy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(mEasy, CURLOPT_ERRORBUFFER, mDetail);
    curl_easy_setopt(mEasy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(mEasy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(mEasy, CURLOPT_WRITEFUNCTION, OnBytes);
  }

  static std::size_t OnBytes(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
    // Any number other than `count` makes curl abort the transfer with a write error.
    return static_cast<CurlTransfer*>(self)->Receive({bytes, count}) ? count : 0;
  }

  bool Receive(std::string_view bytes) {
    curl_off_t expected = 0;
    curl_easy_getinfo(mEasy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    mReceived += bytes.size();
    // An unknown length comes as -1 and leaves the progress alone. Otherwise 300 bytes of 1200
    // give 0.25.
    if (expected > 0) mResponse.progress = std::min(1.0f, static_cast<float>(mReceived) / expected);
    if (mFile) return mFile->Append(bytes);
    mResponse.body += bytes;
    return true;
  }

  void Finish(CURLcode code) {
    // The file takes its real name only after a whole transfer, and failing at that turns success
    // into an error.
    if (code == CURLE_OK && mFile && !mFile->Commit()) code = CURLE_WRITE_ERROR;
    // Dropping the file deletes what a failed transfer left under the partial name.
    mFile.reset();
    if (code == CURLE_OK) {
      mResponse.result = WebResult::Success;
      mResponse.progress = 1;
      return;
    }
    const bool isRefused = code == CURLE_HTTP_RETURNED_ERROR;
    mResponse.result = isRefused ? WebResult::ProtocolError : WebResult::ConnectionError;
    // The buffer can be empty, as when only Commit failed, and then curl's general text for the
    // code serves.
    mResponse.error = mDetail[0] ? mDetail : curl_easy_strerror(code);
  }

  std::shared_ptr<CurlSession> mSession;
  CURL* mEasy;
  std::optional<DownloadFile> mFile;
  std::size_t mReceived = 0;
  char mDetail[CURL_ERROR_SIZE] = "";
  WebResponse mResponse;
};

}  // namespace

std::unique_ptr<WebTransfer> CurlClient::Get(const WebQuery& query) {
  if (!mSession) mSession = std::make_shared<CurlSession>();
  return std::make_unique<CurlTransfer>(mSession, query);
}

}  // namespace platform
