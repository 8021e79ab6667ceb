#pragma once

class LocalRouter;
class LocalStore;

// Presigned picture uploads on the stand-in itself: the presign step hands out addresses
// under "/uploads/{key}", a PUT there stores the bytes and a GET serves them back.
void registerUploadRoutes(LocalRouter& router, LocalStore& store);
