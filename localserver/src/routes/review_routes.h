#pragma once

class LocalRouter;
class LocalStore;

// The shop's public reviews (pages of ten by page token) and the owner's replies.
void registerReviewRoutes(LocalRouter& router, LocalStore& store);
