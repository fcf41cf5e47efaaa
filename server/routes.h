#pragma once

namespace httplib {
class Server;
}

namespace zephrane::server {

class Endpoints;

// Serves the endpoints, the probe page and the address page. Every other request is not found.
void AddRoutes(httplib::Server& http, Endpoints& endpoints);

}  // namespace zephrane::server
