#include "server/routes.h"

#include <fmt/format.h>
#include <httplib.h>

#include "server/endpoints.h"
#include "server/replies.h"

namespace zephrane::server {
namespace {

using httplib::Request;
using httplib::Response;

constexpr std::string_view kEndpointFolder = "/zephrane/zeph_combat/";
constexpr std::size_t kMaxBodyBytes = 16 * 1024;
constexpr char kProbePage[] = "<!doctype html><title>Zephrane Combat</title><p>The game server is up.</p>\n";

std::string_view EndpointName(std::string_view path) {
  return path.starts_with(kEndpointFolder) ? path.substr(kEndpointFolder.size()) : "";
}

std::optional<Fields> ReadForm(const Request& request, const httplib::ContentReader& read) {
  if (request.is_multipart_form_data()) return std::nullopt;
  // The library's own limit covers neither a chunked body nor what a compressed one unpacks to.
  std::string body;
  const bool complete = read([&](const char* data, std::size_t size) {
    body.append(data, size);
    return body.size() <= kMaxBodyBytes;
  });
  if (!complete) return std::nullopt;
  Fields fields;
  httplib::detail::parse_query_text(body, fields);
  return fields;
}

// Runs before the body is read, which the library would otherwise take in whole, even for an unknown path.
httplib::Server::HandlerResponse TurnAwayStrangers(const Request& request, Response& response) {
  if (request.method == "GET" || (request.method == "POST" && Endpoints::Has(EndpointName(request.path)))) {
    return httplib::Server::HandlerResponse::Unhandled;
  }
  response.status = 404;
  return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

void AddRoutes(httplib::Server& http, Endpoints& endpoints) {
  http.set_payload_max_length(kMaxBodyBytes);
  http.set_pre_routing_handler(TurnAwayStrangers);

  http.Get("/", [](const Request&, Response& response) { response.set_content(kProbePage, "text/html"); });
  http.Get("/ip", [](const Request& request, Response& response) {
    response.set_content(fmt::format("Current IP Address: {}<br>", request.remote_addr), "text/html");
  });
  http.Post(".*", [&](const Request& request, Response& response, const httplib::ContentReader& read) {
    const auto fields = ReadForm(request, read);
    response.status = 200;  // The game reads the error word only from a request that succeeded.
    response.set_content(fields ? endpoints.Answer(EndpointName(request.path), *fields) : kMalformed,
                         "text/plain; charset=utf-8");
  });
}

}  // namespace zephrane::server
