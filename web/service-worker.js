// SPDX-License-Identifier: MIT
// Keeps the site in the browser, so that the next visit opens at once and
// works offline. Each version of the site is kept whole in a cache of its
// own, and answers only from that: a new version is fetched and checked
// file by file against the digests below before it is kept, and it takes
// over once no page of the old one is open (then the old one is dropped).
// A page is thus always served one version, never a mix.
"use strict";

// Every file of the site (by its path from here) and its SHA-256, written
// as the site is put together.
const FILES = @SITE_FILES@;
const SCOPE = self.registration.scope;
const CACHE = `${SCOPE} @SITE_VERSION@`;

function hex(digest) {
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, "0")).join("");
}

async function keep() {
  const fetched = await Promise.all(Object.entries(FILES).map(async ([name, digest]) => {
    // Past the browser's own cache, which may hold another version.
    const response = await fetch(name, { cache: "no-cache" });
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    if (hex(await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer())) !== digest)
      throw new Error(`${name}: another version on the server`);
    return [name, response];
  }));
  try {
    const cache = await caches.open(CACHE);
    await Promise.all(fetched.map(([name, response]) => cache.put(name, response)));
  } catch (error) {
    await caches.delete(CACHE);
    throw error;
  }
}

async function dropOthers() {
  for (const name of await caches.keys()) {
    if (name.startsWith(`${SCOPE} `) && name !== CACHE) await caches.delete(name);
  }
  await self.clients.claim();
}

self.addEventListener("install", (event) => event.waitUntil(keep()));
self.addEventListener("activate", (event) => event.waitUntil(dropOthers()));
self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== location.origin) return;
  const name = url.pathname.slice(new URL(SCOPE).pathname.length) || "index.html";
  if (!Object.prototype.hasOwnProperty.call(FILES, name)) return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(name))
    .then((kept) => kept || fetch(event.request)));
});
