// The open engine's background, the same for the map pages and the interactive map: the tile
// layer of `url` on `map` (`options` are Leaflet's), and `noTiles` said over the map once no
// tile has come and one has failed. A tile that comes takes the text away.
function talveroTileLayer(map, url, options, noTiles) {
  var layer = L.tileLayer(url, options).addTo(map);
  if (!noTiles) return layer;
  var tilesCame = false;
  layer.on('tileerror', function () {
    if (tilesCame || document.getElementById('talvero_no_tiles')) return;
    var box = document.createElement('div');
    box.id = 'talvero_no_tiles';
    box.textContent = noTiles;
    document.body.appendChild(box);
  });
  layer.on('tileload', function () {
    tilesCame = true;
    var box = document.getElementById('talvero_no_tiles');
    if (box) box.remove();
  });
  return layer;
}
